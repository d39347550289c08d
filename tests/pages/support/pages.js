'use strict';
// What the page tests expect of the library's pages, and access to the built ones.
const path = require('node:path');
const { readResources, RT_HTML } = require('./resources');

const LANGUAGES = [
  1025, 1028, 1029, 1030, 1031, 1032, 1033, 1035, 1036, 1037, 1038, 1040,
  1041, 1042, 1043, 1044, 1045, 1046, 1049, 1053, 1055, 2052, 3082,
];
const ENGLISH = 1033;
const ARABIC = 1025;
const HEBREW = 1037;
const RIGHT_TO_LEFT = [ARABIC, HEBREW];
const TRANSLATED_PAGES = [104, 131, 133, 175, 177, 178];
const BLANK_PAGE = 185;
const TITLES = {
  104: 'Connecting', 131: 'Reminder', 133: 'NoConnection', 175: 'Invitation',
  177: 'RetryOnly', 178: 'ProductConfigInfo', 185: '',
};
const BANNER = 176;
const BANNER_RIGHT_TO_LEFT = 183;
const PICTURE = 184;
const PAGE_WIDTH = 774;
const PAGE_HEIGHT = 510;

const modulePath = process.env.ZV_MODULE ||
  path.join(__dirname, '..', '..', '..', 'build', 'bin', 'zvquorelUI.dll');

let resources = null;
function moduleResources() {
  if (!resources) {
    resources = readResources(modulePath);
  }
  return resources;
}

function htmlResource(language, id) {
  const names = moduleResources().get(RT_HTML);
  const languages = names && names.get(String(id));
  const data = languages && languages.get(String(language));
  if (!data) {
    throw new Error(`no page ${id} in language ${language}`);
  }
  return new TextDecoder('utf-8', { fatal: true }).decode(data);
}

function pngResource(id) {
  const names = moduleResources().get('PNG');
  const languages = names && names.get(String(id));
  if (!languages || languages.size !== 1) {
    throw new Error(`image ${id} missing or not exactly once`);
  }
  return [...languages.values()][0];
}

module.exports = {
  LANGUAGES, ENGLISH, ARABIC, HEBREW, RIGHT_TO_LEFT, TRANSLATED_PAGES, BLANK_PAGE, TITLES,
  BANNER, BANNER_RIGHT_TO_LEFT, PICTURE, PAGE_WIDTH, PAGE_HEIGHT,
  moduleResources, htmlResource, pngResource, modulePath,
};
