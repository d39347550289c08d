'use strict';
// Reads the resources of a built Windows module straight from its PE file, so the page tests
// see exactly what the DLL carries.
const fs = require('node:fs');

const RT_HTML = '23';
const RESOURCE_DIRECTORY_INDEX = 2;
const SUBDIRECTORY_FLAG = 0x80000000;

function sectionTable(image) {
  const peOffset = image.readUInt32LE(0x3c);
  if (image.toString('latin1', peOffset, peOffset + 4) !== 'PE\0\0') {
    throw new Error('not a PE file');
  }
  const coff = peOffset + 4;
  const sectionCount = image.readUInt16LE(coff + 2);
  const optionalSize = image.readUInt16LE(coff + 16);
  const optional = coff + 20;
  const magic = image.readUInt16LE(optional);
  const directories = optional + (magic === 0x20b ? 112 : 96);
  const resourceRva = image.readUInt32LE(directories + RESOURCE_DIRECTORY_INDEX * 8);
  const sections = [];
  for (let i = 0; i < sectionCount; i++) {
    const at = optional + optionalSize + i * 40;
    sections.push({
      virtualAddress: image.readUInt32LE(at + 12),
      virtualSize: image.readUInt32LE(at + 8),
      rawSize: image.readUInt32LE(at + 16),
      rawOffset: image.readUInt32LE(at + 20),
    });
  }
  return { sections, resourceRva };
}

function fileOffset(sections, rva) {
  for (const s of sections) {
    if (rva >= s.virtualAddress && rva < s.virtualAddress + Math.max(s.virtualSize, s.rawSize)) {
      return s.rawOffset + (rva - s.virtualAddress);
    }
  }
  throw new Error(`address ${rva} lies in no section`);
}

function entryName(image, base, field) {
  if (!(field & SUBDIRECTORY_FLAG)) {
    return String(field);
  }
  const at = base + (field & ~SUBDIRECTORY_FLAG);
  const length = image.readUInt16LE(at);
  return image.toString('utf16le', at + 2, at + 2 + length * 2);
}

function directoryEntries(image, base, offset) {
  const at = base + offset;
  const count = image.readUInt16LE(at + 12) + image.readUInt16LE(at + 14);
  const entries = [];
  for (let i = 0; i < count; i++) {
    const entry = at + 16 + i * 8;
    entries.push({
      name: entryName(image, base, image.readUInt32LE(entry)),
      target: image.readUInt32LE(entry + 4),
    });
  }
  return entries;
}

// Returns Map(type -> Map(name -> Map(language -> Buffer))); ids and languages as decimal text.
function readResources(modulePath) {
  const image = fs.readFileSync(modulePath);
  const { sections, resourceRva } = sectionTable(image);
  const base = fileOffset(sections, resourceRva);
  const types = new Map();
  for (const type of directoryEntries(image, base, 0)) {
    const names = new Map();
    for (const name of directoryEntries(image, base, type.target & ~SUBDIRECTORY_FLAG)) {
      const languages = new Map();
      for (const language of directoryEntries(image, base, name.target & ~SUBDIRECTORY_FLAG)) {
        const data = base + language.target;
        const at = fileOffset(sections, image.readUInt32LE(data));
        languages.set(language.name, image.subarray(at, at + image.readUInt32LE(data + 4)));
      }
      names.set(name.name, languages);
    }
    types.set(type.name, names);
  }
  return types;
}

module.exports = { readResources, RT_HTML };
