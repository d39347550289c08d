'use strict';
// Each page fits the page dialog in every language, with its images shown; English, Arabic and
// Hebrew screenshots are saved for a person to look at.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const pages = require('./support/pages');
const browser = require('./support/browser');

const screenshots = process.env.ZV_SCREENSHOTS ||
  path.join(__dirname, '..', '..', 'build', 'screenshots', 'pages');
const PHOTOGRAPHED = [pages.ENGLISH, pages.ARABIC, pages.HEBREW];

function layoutOf() {
  const root = document.documentElement;
  const images = [];
  const all = document.getElementsByTagName('IMG');
  for (let i = 0; i < all.length; i++) {
    images.push({ complete: all[i].complete, width: all[i].naturalWidth });
  }
  // Text that a box cuts off: wider content than the box that clips it.
  const clipped = [];
  const elements = document.body.getElementsByTagName('*');
  for (let i = 0; i < elements.length; i++) {
    const element = elements[i];
    if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflow !== 'visible') {
      clipped.push(element.tagName + (element.id ? '#' + element.id : ''));
    }
  }
  return { width: root.scrollWidth, height: root.scrollHeight, images, clipped };
}

// A loaded machine sometimes makes the browser refuse one capture; the picture is only for
// people to look at, so it is asked for again.
async function saveScreenshot(page, file) {
  const attempts = 3;
  for (let attempt = 1; ; attempt++) {
    try {
      await page.screenshot({ path: file });
      return;
    } catch (error) {
      if (attempt === attempts) throw error;
    }
  }
}

test('every page fits the page dialog in every language and shows its images', async () => {
  fs.mkdirSync(screenshots, { recursive: true });
  const session = await browser.launch();
  const reader = await browser.openReader(session);
  try {
    const all = pages.TRANSLATED_PAGES.flatMap((id) => pages.LANGUAGES.map((language) => [language, id]));
    all.push([pages.ENGLISH, pages.BLANK_PAGE]);
    for (const [language, id] of all) {
      const where = `page ${id} in ${language}`;
      await reader.show(language, id);
      const layout = await reader.page.evaluate(layoutOf);
      assert.ok(layout.width <= pages.PAGE_WIDTH, `${where} is ${layout.width} pixels wide`);
      assert.ok(layout.height <= pages.PAGE_HEIGHT, `${where} is ${layout.height} pixels high`);
      assert.deepEqual(layout.clipped, [], where);
      for (const image of layout.images) {
        assert.ok(image.complete && image.width > 0, `${where}: an image did not load`);
      }
      if (PHOTOGRAPHED.includes(language)) {
        await saveScreenshot(reader.page, path.join(screenshots, `${language}-${id}.png`));
      }
    }
  } finally {
    await reader.close();
    await session.close();
  }
});
