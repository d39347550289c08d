'use strict';
// The radio logic of the no-connection page 133 and the reminder page 131, clicked as a user
// clicks: on the labels and on the radio buttons themselves.
const test = require('node:test');
const assert = require('node:assert/strict');
const pages = require('./support/pages');
const browser = require('./support/browser');

const NO_CONNECTION = 133;
const REMINDER = 131;
const INTERVALS = ['checkBox_Tom', 'checkBox_Week', 'checkBox_Month'];

let session;
test.before(async () => { session = await browser.launch(); });
test.after(async () => { await session.close(); });

// What the user sees of the choices and the OK button.
function stateOf(page) {
  return page.evaluate(() => {
    const radios = document.getElementsByTagName('INPUT');
    const state = { checked: [], disabled: [] };
    for (let i = 0; i < radios.length; i++) {
      if (radios[i].checked) state.checked.push(radios[i].id);
      if (radios[i].disabled) state.disabled.push(radios[i].id);
    }
    const ok = document.getElementById('ButtonOK');
    state.ok = ok.disabled ? 'disabled' : 'enabled';
    state.okClass = ok.className;
    return state;
  });
}

function expected(checked, intervalsDisabled, okEnabled) {
  return {
    checked,
    disabled: intervalsDisabled ? INTERVALS : [],
    ok: okEnabled ? 'enabled' : 'disabled',
    okClass: okEnabled ? 'Gradient' : 'GradientDisable',
  };
}

async function withPage(language, id, body) {
  const opened = await browser.openPage(session, language, id);
  try {
    await body(opened.page);
    assert.deepEqual(opened.errors, []);
    assert.deepEqual(await browser.navigationsAfter(opened, 1, 100), [], 'no choice navigates');
  } finally {
    await opened.close();
  }
}

// force: the labels of disabled radios are clicked too, as a user may.
const click = (page, id) => page.click(`#${id}`, { force: true });

test('page 133: OK and the intervals wait for a choice; each choice sets what it should', async () => {
  for (const language of [pages.ENGLISH, pages.HEBREW]) {
    await withPage(language, NO_CONNECTION, async (page) => {
      const steps = [
        ['load', null, expected([], true, false)],
        ['a disabled interval label does nothing', 'onCheckTom', expected([], true, false)],
        ['a disabled interval radio does nothing', 'checkBox_Week', expected([], true, false)],
        ['remind later enables the intervals, not OK', 'onReminder',
          expected(['checkBox_Reminder'], false, false)],
        ['an interval label checks it and enables OK', 'onCheckWeek',
          expected(['checkBox_Reminder', 'checkBox_Week'], false, true)],
        ['remind later again keeps the picked interval', 'checkBox_Reminder',
          expected(['checkBox_Reminder', 'checkBox_Week'], false, true)],
        ['retry clears and disables the intervals', 'checkBox_Retry',
          expected(['checkBox_Retry'], true, true)],
        ['remind later after retry waits for an interval again', 'onReminder',
          expected(['checkBox_Reminder'], false, false)],
        ['an interval radio itself', 'checkBox_Month',
          expected(['checkBox_Reminder', 'checkBox_Month'], false, true)],
        ['another interval replaces it', 'onCheckTom',
          expected(['checkBox_Reminder', 'checkBox_Tom'], false, true)],
        ["don't remind clears and disables the intervals", 'onCheckDont',
          expected(['checkBox_Dont'], true, true)],
        ['an interval label after it does nothing', 'onCheckMonth',
          expected(['checkBox_Dont'], true, true)],
        ['remind later after don\'t remind waits for an interval', 'onReminder',
          expected(['checkBox_Reminder'], false, false)],
        ['retry by its label', 'onRetry', expected(['checkBox_Retry'], true, true)],
        ["don't remind by its radio", 'checkBox_Dont', expected(['checkBox_Dont'], true, true)],
      ];
      for (const [what, id, state] of steps) {
        if (id) await click(page, id);
        assert.deepEqual(await stateOf(page), state, `${language}: ${what}`);
      }
    });
  }
});

test('page 131: OK is disabled at load and any of the four choices enables it', async () => {
  const choices = [
    ['onCheckTom', 'checkBox_Tom'], ['onCheckWeek', 'checkBox_Week'],
    ['onCheckMonth', 'checkBox_Month'], ['onCheckDont', 'checkBox_Dont'],
  ];
  for (const [label, radio] of choices) {
    for (const target of [label, radio]) {
      await withPage(pages.ENGLISH, REMINDER, async (page) => {
        assert.deepEqual(await stateOf(page),
          { checked: [], disabled: [], ok: 'disabled', okClass: 'GradientDisable' });
        await click(page, target);
        assert.deepEqual(await stateOf(page),
          { checked: [radio], disabled: [], ok: 'enabled', okClass: 'Gradient' }, target);
      });
    }
  }
  await withPage(pages.ARABIC, REMINDER, async (page) => {
    await click(page, 'onCheckDont');
    await click(page, 'onCheckWeek');
    assert.deepEqual(await stateOf(page),
      { checked: ['checkBox_Week'], disabled: [], ok: 'enabled', okClass: 'Gradient' });
  });
});

test('the OK, Retry and Back buttons do nothing on their own', async () => {
  const buttons = [[NO_CONNECTION, 'ButtonOK', 'onRetry'], [REMINDER, 'ButtonOK', 'onCheckTom'],
    [177, 'RetryOK', null], [178, 'BackOK', null]];
  for (const [id, button, enable] of buttons) {
    await withPage(pages.ENGLISH, id, async (page) => {
      if (enable) await click(page, enable);
      const before = await page.content();
      await click(page, button);
      assert.equal(await page.content(), before, `page ${id} ${button}`);
      assert.equal(new URL(page.url()).pathname, `/${pages.ENGLISH}/${id}`);
    });
  }
});
