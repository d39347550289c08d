'use strict';
// The embedded control runs the pages in an old document mode: every script must be plain
// ECMAScript 3 and keep to the DOM calls of that era.
const test = require('node:test');
const assert = require('node:assert/strict');
const acorn = require('acorn');
const pages = require('./support/pages');

// Scripts as the page carries them: <script> blocks and inline event handlers.
function scriptsOf(html) {
  const scripts = [];
  for (const match of html.matchAll(/<script type="text\/javascript">([\s\S]*?)<\/script>/g)) {
    scripts.push({ kind: 'script', code: match[1] });
  }
  for (const match of html.matchAll(/\s(on[a-z]+)="([^"]*)"/g)) {
    // A handler's text is the body of a function of the event.
    scripts.push({ kind: match[1], code: `(function (event) { ${match[2].replace(/&quot;/g, '"')} })` });
  }
  return scripts;
}

// Later additions an old engine lacks.
const LATER_MEMBERS = new Set([
  'addEventListener', 'removeEventListener', 'querySelector', 'querySelectorAll', 'classList',
  'textContent', 'forEach', 'indexOf', 'trim', 'map', 'filter', 'dataset', 'closest',
]);
const LATER_GLOBALS = new Set(['JSON', 'Promise', 'Map', 'Set', 'console']);

// Visits every node of a syntax tree.
function walk(node, visit) {
  if (!node || typeof node.type !== 'string') return;
  visit(node);
  for (const key of Object.keys(node)) {
    const value = node[key];
    if (Array.isArray(value)) value.forEach((child) => walk(child, visit));
    else if (value && typeof value === 'object') walk(value, visit);
  }
}

function laterFeatures(ast) {
  const found = [];
  walk(ast, (node) => {
    if (node.type === 'MemberExpression' && !node.computed && LATER_MEMBERS.has(node.property.name)) {
      found.push(node.property.name);
    }
    if (node.type === 'Identifier' && LATER_GLOBALS.has(node.name)) {
      found.push(node.name);
    }
  });
  return found;
}

test('the parser refuses later syntax at this setting', () => {
  for (const code of ['let a = 1;', 'var f = () => 1;', 'var s = `x`;', 'var o = { get a() { return 1; } };']) {
    assert.throws(() => acorn.parse(code, { ecmaVersion: 3 }), code);
  }
});

test('every script of every page parses as ECMAScript 3 and uses no later DOM or library call', () => {
  let checked = 0;
  for (const id of pages.TRANSLATED_PAGES) {
    for (const language of pages.LANGUAGES) {
      for (const script of scriptsOf(pages.htmlResource(language, id))) {
        const where = `page ${id} in ${language}, ${script.kind}`;
        let ast;
        assert.doesNotThrow(() => { ast = acorn.parse(script.code, { ecmaVersion: 3 }); }, where);
        assert.deepEqual(laterFeatures(ast), [], where);
        checked += 1;
      }
    }
  }
  assert.ok(checked > 0);
  assert.deepEqual(scriptsOf(pages.htmlResource(pages.ENGLISH, pages.BLANK_PAGE)), []);
});

test('every page but the blank one carries the key and load scripts', () => {
  for (const id of pages.TRANSLATED_PAGES) {
    const html = pages.htmlResource(pages.ENGLISH, id);
    assert.match(html, /function KeyCheck\(e\)/, `page ${id}`);
    assert.match(html, /function onLoad\(\)/, `page ${id}`);
    assert.match(html, /<body id="Reminder" [^>]*onload="onLoad\(\)" onkeydown="return KeyCheck\(event\)">/, `page ${id}`);
  }
});
