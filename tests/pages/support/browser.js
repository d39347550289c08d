'use strict';
// Debian's Chromium, driven through playwright-core, showing the pages as the DLL carries them.
const { chromium } = require('playwright-core');
const pages = require('./pages');

const ORIGIN = 'http://pages.test';

// The embedded control resolves "res:" addresses inside the DLL; here they come from the test.
function servedHtml(language, id) {
  return pages.htmlResource(language, id).replace(/res:\/PNG\/#(\d+)/g, `${ORIGIN}/png/$1`);
}

async function launch() {
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: process.env.ZV_CHROMIUM || '/usr/bin/chromium',
    args: asRoot ? ['--no-sandbox'] : [],
  });
}

async function serve(context) {
  await context.route(`${ORIGIN}/**`, (route) => {
    const url = new URL(route.request().url());
    const parts = url.pathname.split('/').filter(Boolean);
    try {
      if (parts[0] === 'png') {
        return route.fulfill({ contentType: 'image/png', body: pages.pngResource(parts[1]) });
      }
      return route.fulfill({
        contentType: 'text/html; charset=utf-8',
        body: servedHtml(parts[0], parts[1]),
      });
    } catch (error) {
      return route.fulfill({ status: 404, body: String(error) });
    }
  });
}

// Opens one page; `navigations` collects every navigation the page asks for, by exact address.
async function openPage(browser, language, id) {
  const context = await browser.newContext({
    viewport: { width: pages.PAGE_WIDTH, height: pages.PAGE_HEIGHT },
  });
  await serve(context);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${ORIGIN}/${language}/${id}`);
  const navigations = [];
  const session = await context.newCDPSession(page);
  session.on('Page.frameRequestedNavigation', (event) => navigations.push(event.url));
  await session.send('Page.enable');
  return {
    page,
    navigations,
    errors,
    close: () => context.close(),
  };
}

// One tab that shows page after page, for tests that only read documents.
async function openReader(browser) {
  const context = await browser.newContext({
    viewport: { width: pages.PAGE_WIDTH, height: pages.PAGE_HEIGHT },
  });
  await serve(context);
  const page = await context.newPage();
  return {
    page,
    show: (language, id) => page.goto(`${ORIGIN}/${language}/${id}`),
    close: () => context.close(),
  };
}

// Waits until `count` navigations have arrived, or a while has passed.
async function navigationsAfter(opened, count, waitMs = 5000) {
  const until = Date.now() + waitMs;
  while (opened.navigations.length < count && Date.now() < until) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  // A little longer, so an unexpected extra navigation shows too.
  await new Promise((resolve) => setTimeout(resolve, 100));
  return opened.navigations.splice(0);
}

module.exports = { launch, openPage, openReader, navigationsAfter, ORIGIN };
