'use strict';
// F5 and Backspace never reach the browser; text selection and the context menu are refused
// everywhere but on INPUT elements; only INPUT and A elements keep their own cursor.
const test = require('node:test');
const assert = require('node:assert/strict');
const pages = require('./support/pages');
const browser = require('./support/browser');

let session;
test.before(async () => { session = await browser.launch(); });
test.after(async () => { await session.close(); });

async function withPage(language, id, body) {
  const opened = await browser.openPage(session, language, id);
  try {
    await body(opened.page);
    assert.deepEqual(opened.errors, []);
  } finally {
    await opened.close();
  }
}

// Records, after the page's own handlers, whether each event was refused.
function watchRefusals(page) {
  return page.evaluate(() => {
    window.refusals = [];
    for (const type of ['keydown', 'selectstart', 'contextmenu']) {
      window.addEventListener(type, (e) => {
        window.refusals.push(`${type} ${e.keyCode || ''} ${e.defaultPrevented}`.replace('  ', ' '));
      });
    }
  });
}

const refusals = (page) => page.evaluate(() => window.refusals.splice(0));

test('F5 and Backspace are swallowed on every page, other keys are not', async () => {
  for (const id of pages.TRANSLATED_PAGES) {
    for (const language of [pages.ENGLISH, pages.ARABIC]) {
      await withPage(language, id, async (page) => {
        await watchRefusals(page);
        // Keys as the keyboard sends them...
        for (const key of ['F5', 'Backspace', 'a', 'Tab']) await page.keyboard.press(key);
        assert.deepEqual(await refusals(page),
          ['keydown 116 true', 'keydown 8 true', 'keydown 65 false', 'keydown 9 false'],
          `page ${id} in ${language}`);
        // ...and as a script raises them, carrying only a key code.
        const prevented = await page.evaluate(() => [116, 8, 13].map((keyCode) => {
          const e = new KeyboardEvent('keydown', { keyCode, bubbles: true, cancelable: true });
          document.body.dispatchEvent(e);
          return e.defaultPrevented;
        }));
        assert.deepEqual(prevented, [true, true, false], `page ${id} in ${language}`);
        await refusals(page);
        // A swallowed F5 leaves the page as it was.
        await page.evaluate(() => { window.stillHere = true; });
        await page.keyboard.press('F5');
        assert.equal(await page.evaluate(() => window.stillHere), true);
      });
    }
  }
});

test('the keys are swallowed too while a control has the focus', async () => {
  for (const [id, control] of [[175, '#Country'], [175, '#ButtonRegisterOK'], [133, '#checkBox_Retry'],
    [178, '#BackOK']]) {
    await withPage(pages.ENGLISH, id, async (page) => {
      await page.focus(control);
      await watchRefusals(page);
      for (const key of ['F5', 'Backspace']) await page.keyboard.press(key);
      assert.deepEqual(await refusals(page), ['keydown 116 true', 'keydown 8 true'], `${id} ${control}`);
    });
  }
});

test('selection and the context menu are refused except on INPUT elements', async () => {
  const targets = {
    133: ['BODY', 'H1', 'P', 'LABEL', 'BUTTON', 'A', 'IMG', 'INPUT'],
    175: ['BODY', 'H1', 'LI', 'SELECT', 'BUTTON', 'H2', 'A', 'IMG', 'LABEL'],
    178: ['H2', 'LI', 'TD', 'BUTTON'],
    104: ['TD'],
  };
  for (const [id, tags] of Object.entries(targets)) {
    await withPage(pages.ENGLISH, id, async (page) => {
      const outcome = await page.evaluate((tags) => tags.map((tag) => {
        const element = document.getElementsByTagName(tag)[0];
        const refused = ['selectstart', 'contextmenu'].map((type) => {
          const e = new MouseEvent(type, { bubbles: true, cancelable: true });
          element.dispatchEvent(e);
          return e.defaultPrevented;
        });
        return `${tag} ${refused.join(' ')}`;
      }), tags);
      const expected = tags.map((tag) => (tag === 'INPUT' ? `${tag} false false` : `${tag} true true`));
      assert.deepEqual(outcome, expected, `page ${id}`);
    });
  }
  // A real right click on text and on a radio button.
  await withPage(pages.ENGLISH, 133, async (page) => {
    await watchRefusals(page);
    await page.click('h1', { button: 'right' });
    await page.click('#checkBox_Retry', { button: 'right' });
    const menus = (await refusals(page)).filter((entry) => entry.startsWith('contextmenu'));
    assert.deepEqual(menus, ['contextmenu true', 'contextmenu false']);
    // Dragging across the heading selects nothing.
    const box = await page.locator('h1').boundingBox();
    await page.mouse.move(box.x + 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width - 2, box.y + box.height / 2, { steps: 5 });
    await page.mouse.up();
    assert.equal(await page.evaluate(() => String(window.getSelection())), '');
  });
});

test('every element but INPUT and A elements gets the default cursor', async () => {
  for (const id of pages.TRANSLATED_PAGES) {
    await withPage(pages.ENGLISH, id, async (page) => {
      const wrong = await page.evaluate(() => {
        const all = document.getElementsByTagName('*');
        const found = [];
        for (let i = 0; i < all.length; i++) {
          const own = all[i].tagName === 'INPUT' || all[i].tagName === 'A';
          if ((all[i].style.cursor === 'default') === own) found.push(all[i].tagName);
        }
        return found;
      });
      assert.deepEqual(wrong, [], `page ${id}`);
    });
  }
});
