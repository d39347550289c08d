'use strict';
// The invitation page: its country list, the preselection that the page dialog drives through
// "ChangeSelection", and the "app:" addresses of its list, button and links.
const test = require('node:test');
const assert = require('node:assert/strict');
const pages = require('./support/pages');
const browser = require('./support/browser');

const COUNTRIES = [
  'AL', 'DZ', 'AR', 'AM', 'AU', 'AT', 'AZ', 'BH', 'BY', 'BE', 'BZ', 'BO', 'BR', 'BN', 'BG', 'CA',
  'CB', 'CL', 'CO', 'CR', 'HR', 'CZ', 'DK', 'DO', 'EC', 'EG', 'SV', 'EE', 'FO', 'FI', 'MK', 'FR',
  'GE', 'DE', 'GR', 'GT', 'HN', 'HK', 'HU', 'IS', 'IN', 'ID', 'IR', 'IQ', 'IE', 'PK', 'IL', 'IT',
  'JM', 'JP', 'JO', 'KZ', 'KE', 'KR', 'KW', 'KG', 'LV', 'LB', 'LY', 'LI', 'LT', 'LU', 'MO', 'MY',
  'MV', 'MX', 'MN', 'MA', 'NL', 'NZ', 'NI', 'NO', 'OM', 'PA', 'PY', 'CN', 'PE', 'PL', 'PT', 'MC',
  'PR', 'QA', 'PH', 'RO', 'RU', 'SA', 'SP', 'SG', 'SK', 'SI', 'ZA', 'ES', 'SE', 'CH', 'SY', 'TW',
  'TA', 'TH', 'TT', 'TN', 'TR', 'AE', 'UA', 'GB', 'US', 'UY', 'UZ', 'VE', 'VN', 'YE', 'ZW',
];
const INVITATION = 175;

let session;
test.before(async () => { session = await browser.launch(); });
test.after(async () => { await session.close(); });

async function withInvitation(language, body) {
  const opened = await browser.openPage(session, language, INVITATION);
  try {
    await body(opened);
    assert.deepEqual(opened.errors, []);
  } finally {
    await opened.close();
  }
}

test('the list holds the 111 countries in order, then "Other", with the first preselected', async () => {
  for (const language of [pages.ENGLISH, pages.ARABIC, 1041]) {
    await withInvitation(language, async ({ page }) => {
      const list = await page.evaluate(() => {
        const select = document.getElementById('Country');
        const options = [];
        for (let i = 0; i < select.options.length; i++) {
          const option = select.options[i];
          options.push({ value: option.value, text: option.text, preset: option.defaultSelected });
        }
        return { options, selectedIndex: select.selectedIndex };
      });
      assert.equal(list.options.length, 112);
      assert.deepEqual(list.options.slice(0, 111).map((o) => o.value), COUNTRIES);
      assert.deepEqual(list.options[111], { value: '', text: 'Other', preset: false });
      assert.equal(list.selectedIndex, 0);
      assert.deepEqual(list.options.filter((o) => o.preset).map((o) => o.value), ['AL']);
      const names = list.options.slice(0, 111).map((o) => o.text.toLowerCase());
      for (let i = 1; i < names.length; i++) {
        assert.ok(names[i - 1] < names[i], `${names[i - 1]} before ${names[i]}`);
      }
    });
  }
});

// The page dialog writes the code into the hidden element and clicks it.
async function preselect(page, write, code) {
  return page.evaluate(({ write, code }) => {
    const list = document.getElementById('Country');
    list.selectedIndex = 5;
    const element = document.getElementById('ChangeSelection');
    element[write] = code;
    element.click();
    return list.options[list.selectedIndex].value + '|' + list.selectedIndex;
  }, { write, code });
}

test('ChangeSelectionFunc selects the code without regard to case, else "Other"', async () => {
  await withInvitation(pages.ENGLISH, async (opened) => {
    const cases = [
      ['innerHTML', 'de', 'DE|33'], ['innerHTML', 'DE', 'DE|33'], ['innerHTML', 'al', 'AL|0'],
      ['innerHTML', 'zw', 'ZW|110'], ['innerHTML', 'cb', 'CB|16'], ['innerHTML', 'xx', '|111'],
      ['innerHTML', '', '|111'], ['innerHTML', 'd', '|111'], ['innerHTML', 'deu', '|111'],
      // Written as text, as the page dialog does: markup in a code is never a country.
      ['innerText', '<b>de</b>', '|111'], ['innerText', 'us', 'US|104'],
    ];
    for (const [write, code, expected] of cases) {
      assert.equal(await preselect(opened.page, write, code), expected, `${write} ${code}`);
    }
    // Selecting from the script is no choice of the user's: nothing navigates.
    assert.deepEqual(await browser.navigationsAfter(opened, 1, 300), []);
  });
});

test('the list, the register button and the links navigate to their "app:" addresses', async () => {
  const steps = [
    [(page) => page.selectOption('#Country', 'DE'), 'app:cbDE'],
    [(page) => page.selectOption('#Country', 'ZW'), 'app:cbZW'],
    [(page) => page.selectOption('#Country', ''), 'app:cb'],
    [(page) => page.click('#ButtonRegisterOK'), 'app:ok'],
    [(page) => page.click('#ButtonRegisterOK h2'), 'app:ok'],
    [(page) => page.click('a[href="app:product"]'), 'app:product'],
    [(page) => page.click('a[href="app:privacy"]'), 'app:privacy'],
  ];
  for (const language of [pages.ENGLISH, pages.ARABIC]) {
    for (const [act, address] of steps) {
      // A fresh page each time: Chromium reports no further request for an unknown scheme
      // once it has refused one without a user gesture.
      await withInvitation(language, async (opened) => {
        await act(opened.page);
        assert.deepEqual(await browser.navigationsAfter(opened, 1), [address], `${language} ${address}`);
        // The page stays where it is: the host answers these addresses, never the browser.
        assert.equal(new URL(opened.page.url()).pathname, `/${language}/${INVITATION}`);
      });
    }
  }
});

test('the hidden element is there but not shown, and the heading of the button has no id', async () => {
  await withInvitation(pages.ENGLISH, async ({ page }) => {
    const facts = await page.evaluate(() => {
      const hidden = document.getElementById('ChangeSelection');
      const button = document.getElementById('ButtonRegisterOK');
      return {
        hiddenShown: hidden.offsetWidth > 0 || hidden.offsetHeight > 0,
        headings: button.getElementsByTagName('H2').length,
        headingId: button.getElementsByTagName('H2')[0].id,
      };
    });
    assert.deepEqual(facts, { hiddenShown: false, headings: 1, headingId: '' });
  });
});
