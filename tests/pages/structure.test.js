'use strict';
// Every language version of a page has the same element ids, links, scripts and controls, and
// differs from the English one in its texts; Arabic and Hebrew run right to left.
const test = require('node:test');
const assert = require('node:assert/strict');
const pages = require('./support/pages');
const browser = require('./support/browser');

// What the page dialog and the scripts rely on, read from the loaded document.
function structureOf() {
  const all = document.getElementsByTagName('*');
  const shape = { ids: [], links: [], scripts: [], handlers: [], controls: [], images: [] };
  for (let i = 0; i < all.length; i++) {
    const element = all[i];
    const name = element.tagName + (element.id ? '#' + element.id : '');
    if (element.id) shape.ids.push(name);
    for (const attribute of element.attributes) {
      if (attribute.name.startsWith('on')) shape.handlers.push(`${name} ${attribute.name}=${attribute.value}`);
    }
    if (element.tagName === 'A') shape.links.push(`${name} ${element.getAttribute('href')}`);
    if (element.tagName === 'SCRIPT') shape.scripts.push(element.text);
    if (element.tagName === 'IMG') shape.images.push(element.getAttribute('src'));
    if (['INPUT', 'BUTTON', 'SELECT', 'OPTION', 'LABEL'].includes(element.tagName)) {
      shape.controls.push([name, element.getAttribute('type'), element.getAttribute('name'),
        element.getAttribute('value'), element.getAttribute('class'),
        element.hasAttribute('disabled'), element.hasAttribute('selected'),
        element.tagName === 'OPTION' ? element.text : ''].join('|'));
    }
  }
  return {
    shape,
    title: document.title,
    direction: getComputedStyle(document.body).direction,
    bodyStyle: document.body.getAttribute('style'),
    texts: visibleTexts(),
  };

  // Texts a translator writes: not the country names, which stay in English, nor the site address.
  function visibleTexts() {
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (parent.closest('script, style, select, #onClickRegister')) continue;
      const text = node.data.trim();
      if (text) texts.push(text);
    }
    return texts;
  }
}

async function readPage(reader, language, id) {
  await reader.show(language, id);
  const structure = await reader.page.evaluate(structureOf);
  // The test serves the images over its own origin; the markup names them by "res:" address.
  structure.shape.images = structure.shape.images.map(
    (src) => src.replace(`${browser.ORIGIN}/png/`, 'res:/PNG/#'));
  return structure;
}

// Words that a translation may keep: the button caption many languages use as it stands, and
// punctuation.
const KEPT = new Set(['OK', '.']);

test('every language version of each page matches the English one but for its texts', async () => {
  const session = await browser.launch();
  const reader = await browser.openReader(session);
  try {
    for (const id of pages.TRANSLATED_PAGES) {
      const english = await readPage(reader, pages.ENGLISH, id);
      const bannerless = (images) => images.map((src) => src.replace(
        `#${pages.BANNER_RIGHT_TO_LEFT}`, `#${pages.BANNER}`));
      for (const language of pages.LANGUAGES) {
        const where = `page ${id} in ${language}`;
        const version = language === pages.ENGLISH ? english : await readPage(reader, language, id);
        const { images, ...rest } = version.shape;
        const { images: englishImages, ...englishRest } = english.shape;
        assert.deepEqual(rest, englishRest, where);
        assert.deepEqual(bannerless(images), englishImages, where);
        assert.equal(version.title, pages.TITLES[id], where);
        const rightToLeft = pages.RIGHT_TO_LEFT.includes(language);
        assert.equal(version.direction, rightToLeft ? 'rtl' : 'ltr', where);
        assert.match(version.bodyStyle, rightToLeft ? /direction: rtl/ : /direction: ltr/, where);
        const banners = images.filter((src) => /#(176|183)$/.test(src));
        const expected = rightToLeft ? pages.BANNER_RIGHT_TO_LEFT : pages.BANNER;
        assert.ok(banners.every((src) => src === `res:/PNG/#${expected}`), `${where}: ${banners}`);
        if (language !== pages.ENGLISH) {
          assert.equal(version.texts.length > 0, true, where);
          const untranslated = version.texts.filter(
            (text) => english.texts.includes(text) && !KEPT.has(text));
          assert.deepEqual(untranslated, [], `${where} keeps English texts`);
        }
      }
    }
  } finally {
    await session.close();
  }
});

test('every page is well-formed markup, so a strict parser reads the same elements', async () => {
  const session = await browser.launch();
  const reader = await browser.openReader(session);
  try {
    await reader.show(pages.ENGLISH, pages.BLANK_PAGE);
    for (const id of [...pages.TRANSLATED_PAGES, pages.BLANK_PAGE]) {
      const languages = id === pages.BLANK_PAGE ? [pages.ENGLISH] : pages.LANGUAGES;
      for (const language of languages) {
        const html = pages.htmlResource(language, id);
        const result = await reader.page.evaluate((text) => {
          const strict = new DOMParser().parseFromString(text, 'application/xml');
          const error = strict.getElementsByTagName('parsererror')[0];
          if (error) return error.textContent;
          const loose = new DOMParser().parseFromString(text, 'text/html');
          const ids = (doc) => Array.prototype.map.call(doc.querySelectorAll('[id]'), (e) => e.id).join(' ');
          return ids(strict) === ids(loose) ? 'same' : `${ids(strict)} / ${ids(loose)}`;
        }, html);
        assert.equal(result, 'same', `page ${id} in ${language}`);
      }
    }
  } finally {
    await reader.close();
    await session.close();
  }
});

test('the pages with a banner and those without it', async () => {
  const session = await browser.launch();
  const reader = await browser.openReader(session);
  try {
    const expected = { 104: [], 131: [176], 133: [176], 175: [176, 184], 177: [], 178: [176] };
    for (const id of pages.TRANSLATED_PAGES) {
      const english = await readPage(reader, pages.ENGLISH, id);
      assert.deepEqual(english.shape.images, expected[id].map((n) => `res:/PNG/#${n}`), `page ${id}`);
    }
    const blank = await readPage(reader, pages.ENGLISH, pages.BLANK_PAGE);
    assert.deepEqual(blank.texts, []);
    assert.deepEqual(blank.shape.scripts, []);
    assert.deepEqual(blank.shape.ids, ['BODY#Reminder']);
    assert.equal(blank.title, '');
  } finally {
    await session.close();
  }
});
