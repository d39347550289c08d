// Keys the embedded browser must not act on: F5 reloads the page, Backspace goes back.
var KEY_F5 = 116;
var KEY_BACKSPACE = 8;

function eventOf(e) {
    return e || window.event;
}

function sourceOf(e) {
    return e.srcElement || e.target;
}

function cancelEvent(e) {
    e.returnValue = false;
    if (e.preventDefault) {
        e.preventDefault();
    }
    return false;
}

function KeyCheck(e) {
    e = eventOf(e);
    if (e.keyCode == KEY_F5 || e.keyCode == KEY_BACKSPACE) {
        // Older engines only drop the key once its code is cleared; current ones refuse the write.
        try {
            e.keyCode = 0;
        } catch (refused) {
        }
        return cancelEvent(e);
    }
    return true;
}

// Handlers sit on every element, so the element where the event began decides.
function suppressOutsideInput(e) {
    e = eventOf(e);
    var source = sourceOf(e);
    if (source && source.tagName == "INPUT") {
        return true;
    }
    return cancelEvent(e);
}

function onLoad() {
    var elements = document.getElementsByTagName("*");
    for (var i = 0; i < elements.length; i++) {
        var element = elements[i];
        var tag = element.tagName;
        if (tag != "INPUT" && tag != "A") {
            element.style.cursor = "default";
        }
        if (tag != "INPUT") {
            element.onselectstart = suppressOutsideInput;
            element.oncontextmenu = suppressOutsideInput;
        }
    }
}

// Every "app:" address leaves the page through here: the page dialog answers them.
function appNavigate(url) {
    window.location.href = url;
}

function followAppLink(link) {
    appNavigate(link.getAttribute("href"));
    return false;
}
