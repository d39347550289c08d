#!/usr/bin/env python3
"""Builds the local pages of every language and the resource script that carries them.

Each page has one template; each language has one table of texts. Element ids, links and scripts
live only in the templates, so the language versions of a page can differ in their texts alone.

    generate_pages.py --list SOURCE OUTPUT             print the pages that a run writes
    generate_pages.py SOURCE OUTPUT RESOURCE_H SITE_H IMAGE...
                                                       write the pages and OUTPUT/pages.rc
                                                       (SITE_H is the header of the maker's
                                                       addresses; IMAGE is id=path of a PNG)
"""

import html
import json
import os
import re
import sys

PLACEHOLDER = re.compile(r"\{\{([@a-zA-Z0-9_.:-]+)\}\}")
REFERENCE_LANGUAGE = 1033


class TemplateError(Exception):
    pass


def read_json(path):
    with open(path, encoding="utf-8") as source:
        return json.load(source)


def read_text(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def write_if_changed(path, text):
    # Unchanged pages keep their time stamps, so a text edit rebuilds only what it touches.
    if os.path.exists(path) and read_text(path) == text:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as target:
        target.write(text)


def page_languages(catalogue, page):
    every = [language["id"] for language in catalogue["languages"]]
    return page.get("languages", every)


def page_path(output, language_id, page_id):
    return os.path.join(output, str(language_id), "%d.html" % page_id)


def planned_pages(catalogue, output):
    for page in catalogue["pages"]:
        for language_id in page_languages(catalogue, page):
            yield page, language_id, page_path(output, language_id, page["id"])


def resource_names(resource_header, prefix):
    """Maps each number of resource.h with the given name prefix to its name."""
    names = {}
    for line in read_text(resource_header).splitlines():
        match = re.match(r"#define\s+(%s\w+)\s+(\d+)\s*$" % prefix, line)
        if match:
            names[int(match.group(2))] = match.group(1)
    return names


def site_address(site_header, name):
    """The text of one wide-string constant of the header that holds the maker's addresses."""
    match = re.search(r'\b%s\[\]\s*=\s*L"([^"]*)"' % name, read_text(site_header))
    if not match:
        raise TemplateError("%s: no constant %s" % (site_header, name))
    return match.group(1)


def country_options(countries):
    lines = []
    for index, (value, name) in enumerate(countries):
        selected = ' selected="selected"' if index == 0 else ""
        lines.append('<option value="%s"%s>%s</option>' % (value, selected, html.escape(name)))
    lines.append('<option value="">Other</option>')
    return "\n".join(lines)


class Language:
    def __init__(self, entry, texts):
        self.id = entry["id"]
        self.tag = entry["tag"]
        self.rtl = entry["rtl"]
        self.texts = texts


class PageBuilder:
    def __init__(self, source, catalogue, registration_site):
        self.source = source
        self.catalogue = catalogue
        self.registration_site = registration_site
        self.templates = os.path.join(source, "templates")
        self.countries = read_json(os.path.join(source, "countries.json"))
        self.used_keys = set()

    def fragment(self, name):
        return read_text(os.path.join(self.templates, name))

    def special(self, name, language, page):
        rtl = language.rtl
        values = {
            "@lang": language.tag,
            "@dir": "rtl" if rtl else "ltr",
            "@start": "right" if rtl else "left",
            "@end": "left" if rtl else "right",
            "@title": page["title"],
            "@banner": str(self.catalogue["banner"]["rtl" if rtl else "ltr"]),
            "@picture": str(self.catalogue["picture"]),
            "@registrationSite": html.escape(self.registration_site),
            "@countries": country_options(self.countries),
        }
        if name in values:
            return values[name]
        if name.startswith("@include:"):
            return self.expand(self.fragment(name[len("@include:"):]), language, page)
        raise TemplateError("unknown placeholder {{%s}}" % name)

    def expand(self, text, language, page):
        def replace(match):
            name = match.group(1)
            if name.startswith("@"):
                return self.special(name, language, page)
            if name not in language.texts:
                raise TemplateError("%s has no text %r" % (language.tag, name))
            self.used_keys.add(name)
            return html.escape(language.texts[name], quote=False)

        return PLACEHOLDER.sub(replace, text)

    def build(self, page, language):
        template = self.fragment("%d.html" % page["id"])
        return self.expand(template, language, page)


def load_languages(source, catalogue):
    languages = {}
    for entry in catalogue["languages"]:
        texts = read_json(os.path.join(source, "texts", entry["tag"] + ".json"))
        languages[entry["id"]] = Language(entry, texts)
    reference = set(languages[REFERENCE_LANGUAGE].texts)
    for language in languages.values():
        keys = set(language.texts)
        if keys != reference:
            raise TemplateError(
                "%s: missing %s, extra %s"
                % (language.tag, sorted(reference - keys), sorted(keys - reference))
            )
        # Only the words around a link may be empty, where a language starts or ends on it.
        empty = [
            key
            for key, value in language.texts.items()
            if not value.strip() and not key.endswith((".before", ".after"))
        ]
        if empty:
            raise TemplateError("%s: empty texts %s" % (language.tag, empty))
    return languages


def resource_script(catalogue, output, resource_header, images, languages):
    html_names = resource_names(resource_header, "IDR_HTML_")
    png_names = resource_names(resource_header, "IDR_PNG_")
    lines = [
        "#pragma code_page(65001)",
        "#include <winresrc.h>",
        '#include "resource.h"',
        "",
        "// Images of the pages: one copy, found whatever the thread's language.",
        "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL",
    ]
    for image_id, path in sorted(images.items()):
        lines.append('%s PNG "%s"' % (png_names[image_id], path))
    for entry in catalogue["languages"]:
        pages = [p for p in catalogue["pages"] if entry["id"] in page_languages(catalogue, p)]
        lines.append("")
        lines.append("LANGUAGE %s, %s" % (entry["language"], entry["sublanguage"]))
        for page in pages:
            path = page_path(output, entry["id"], page["id"])
            lines.append('%s HTML "%s"' % (html_names[page["id"]], path))
    return "\n".join(lines) + "\n"


def generate(source, output, resource_header, site_header, image_arguments):
    catalogue = read_json(os.path.join(source, "catalogue.json"))
    languages = load_languages(source, catalogue)
    builder = PageBuilder(source, catalogue, site_address(site_header, "kRegistrationSiteRootUrl"))
    for page, language_id, path in planned_pages(catalogue, output):
        write_if_changed(path, builder.build(page, languages[language_id]))
    unused = set(languages[REFERENCE_LANGUAGE].texts) - builder.used_keys
    if unused:
        raise TemplateError("texts no page uses: %s" % sorted(unused))
    images = {}
    for argument in image_arguments:
        image_id, path = argument.split("=", 1)
        images[int(image_id)] = path
    script = resource_script(catalogue, output, resource_header, images, languages)
    write_if_changed(os.path.join(output, "pages.rc"), script)


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "--list":
        catalogue = read_json(os.path.join(arguments[1], "catalogue.json"))
        for _, _, path in planned_pages(catalogue, arguments[2]):
            print(path)
        return 0
    if len(arguments) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        generate(arguments[0], arguments[1], arguments[2], arguments[3], arguments[4:])
    except TemplateError as error:
        print("generate_pages: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
