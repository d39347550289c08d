"""The page generator refuses sources that would give language versions different pages."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(
    os.path.dirname(__file__), "..", "..", "resources", "pages", "generate_pages.py"
)
RESOURCE_HEADER = """#define IDR_HTML_INVITATION 175
#define IDR_HTML_BLANK 185
#define IDR_PNG_BANNER 176
"""


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.folder.name, "source")
        self.output = os.path.join(self.folder.name, "output")
        os.makedirs(os.path.join(self.source, "templates"))
        os.makedirs(os.path.join(self.source, "texts"))
        self.write("catalogue.json", json.dumps({
            "languages": [
                {"id": 1033, "tag": "en-US", "language": "LANG_ENGLISH",
                 "sublanguage": "SUBLANG_ENGLISH_US", "rtl": False},
                {"id": 1037, "tag": "he-IL", "language": "LANG_HEBREW",
                 "sublanguage": "SUBLANG_DEFAULT", "rtl": True},
            ],
            "pages": [{"id": 175, "title": "Invitation"},
                      {"id": 185, "title": "", "languages": [1033]}],
            "banner": {"ltr": 176, "rtl": 183}, "picture": 184,
        }))
        self.write("countries.json", json.dumps([["AL", "Albania"]]))
        self.write("templates/175.html",
                   '<body dir="{{@dir}}"><img src="res:/PNG/#{{@banner}}" /><p>{{greeting}}</p></body>')
        self.write("templates/185.html", "<body></body>")
        self.write("texts/en-US.json", json.dumps({"greeting": "Hello & welcome"}))
        self.write("texts/he-IL.json", json.dumps({"greeting": "שלום"}))
        self.write("resource.h", RESOURCE_HEADER)
        self.write("site.h", 'inline constexpr wchar_t kRegistrationSiteRootUrl[] = L"https://register.example/";\n')

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.source, name), "w", encoding="utf-8") as target:
            target.write(text)

    def read(self, *parts):
        with open(os.path.join(self.output, *parts), encoding="utf-8") as source:
            return source.read()

    def generate(self):
        return subprocess.run(
            [sys.executable, GENERATOR, self.source, self.output,
             os.path.join(self.source, "resource.h"), os.path.join(self.source, "site.h"),
             "176=/images/176.png"],
            capture_output=True, text=True)

    def test_writes_each_page_in_its_languages_and_the_script_that_carries_them(self):
        result = self.generate()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.read("1033", "175.html"),
                         '<body dir="ltr"><img src="res:/PNG/#176" /><p>Hello &amp; welcome</p></body>')
        self.assertEqual(self.read("1037", "175.html"),
                         '<body dir="rtl"><img src="res:/PNG/#183" /><p>שלום</p></body>')
        self.assertFalse(os.path.exists(os.path.join(self.output, "1037", "185.html")))
        script = self.read("pages.rc")
        self.assertTrue(script.startswith("#pragma code_page(65001)\n"))
        self.assertIn('LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\nIDR_PNG_BANNER PNG "/images/176.png"',
                      script)
        english = os.path.join(self.output, "1033")
        self.assertIn('LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n'
                      'IDR_HTML_INVITATION HTML "%s/175.html"\n'
                      'IDR_HTML_BLANK HTML "%s/185.html"' % (english, english), script)
        self.assertIn('LANGUAGE LANG_HEBREW, SUBLANG_DEFAULT\nIDR_HTML_INVITATION HTML', script)

    def test_refuses_a_language_without_every_text(self):
        self.write("texts/he-IL.json", json.dumps({"greting": "שלום"}))
        result = self.generate()
        self.assertEqual(result.returncode, 1)
        self.assertIn("he-IL: missing ['greeting'], extra ['greting']", result.stderr)

    def test_refuses_an_empty_text_and_an_unknown_placeholder(self):
        self.write("texts/he-IL.json", json.dumps({"greeting": " "}))
        self.assertIn("he-IL: empty texts ['greeting']", self.generate().stderr)
        self.write("texts/he-IL.json", json.dumps({"greeting": "שלום"}))
        self.write("templates/185.html", "<body>{{@colour}}</body>")
        self.assertIn("unknown placeholder {{@colour}}", self.generate().stderr)

    def test_refuses_a_text_that_no_page_shows(self):
        self.write("texts/en-US.json", json.dumps({"greeting": "Hello", "farewell": "Bye"}))
        self.write("texts/he-IL.json", json.dumps({"greeting": "שלום", "farewell": "להתראות"}))
        result = self.generate()
        self.assertEqual(result.returncode, 1)
        self.assertIn("texts no page uses: ['farewell']", result.stderr)


if __name__ == "__main__":
    unittest.main()
