'use strict';
// The DLL carries every page in exactly its languages, and the three images once each.
const test = require('node:test');
const assert = require('node:assert/strict');
const pages = require('./support/pages');
const { RT_HTML } = require('./support/resources');

const sorted = (values) => [...values].map(Number).sort((a, b) => a - b);

test('the DLL holds the six translated pages in the 23 languages and the blank page in English', () => {
  const html = pages.moduleResources().get(RT_HTML);
  assert.deepEqual(sorted(html.keys()), [...pages.TRANSLATED_PAGES, pages.BLANK_PAGE]);
  let count = 0;
  for (const id of pages.TRANSLATED_PAGES) {
    assert.deepEqual(sorted(html.get(String(id)).keys()), pages.LANGUAGES, `page ${id}`);
    count += html.get(String(id)).size;
  }
  assert.deepEqual(sorted(html.get(String(pages.BLANK_PAGE)).keys()), [pages.ENGLISH]);
  count += 1;
  assert.equal(count, 139);
});

test('every page is UTF-8 that says so, with its title and the body id "Reminder"', () => {
  for (const id of [...pages.TRANSLATED_PAGES, pages.BLANK_PAGE]) {
    const languages = id === pages.BLANK_PAGE ? [pages.ENGLISH] : pages.LANGUAGES;
    for (const language of languages) {
      const text = pages.htmlResource(language, id); // throws on a byte that is not UTF-8
      const where = `page ${id} in ${language}`;
      assert.match(text, /<meta http-equiv="Content-Type" content="text\/html; charset=utf-8" \/>/, where);
      assert.ok(text.includes(`<title>${pages.TITLES[id]}</title>`), where);
      assert.match(text, /<body id="Reminder"[ >]/, where);
      assert.equal(text.charCodeAt(0), '<'.charCodeAt(0), `${where} starts without a byte-order mark`);
    }
  }
});

test('the images are PNG files; the two banners have one size', () => {
  const png = pages.moduleResources().get('PNG');
  assert.deepEqual(sorted(png.keys()), [pages.BANNER, pages.BANNER_RIGHT_TO_LEFT, pages.PICTURE]);
  const size = (id) => {
    const data = pages.pngResource(id);
    assert.deepEqual([...data.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    return [data.readUInt32BE(16), data.readUInt32BE(20)];
  };
  const banner = size(pages.BANNER);
  assert.deepEqual(size(pages.BANNER_RIGHT_TO_LEFT), banner);
  assert.equal(banner[0], pages.PAGE_WIDTH);
  const picture = size(pages.PICTURE);
  assert.ok(picture[0] > 0 && picture[1] > 0);
});
