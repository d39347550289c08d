function byId(id) {
    return document.getElementById(id);
}

function setOkEnabled(enabled) {
    var button = byId("ButtonOK");
    button.disabled = !enabled;
    button.className = enabled ? "Gradient" : "GradientDisable";
}
