"""The HTML help page: the shipped help text read back from the page (every
topic there, every jump landing on a topic, the text as the source writes
it), pages of other shapes, and the build step that writes it beside the
.hlp file."""

import html.parser
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

import htmlhelp  # noqa: E402
import winhelp  # noqa: E402
from hlp_reader import HlpFile  # noqa: E402

SOURCE = os.path.join(ROOT, "help", "quonta-help.txt")
MAKE_HELP = os.path.join(ROOT, "scripts", "make-help.py")
VOID = {"meta", "br", "img", "link", "input", "hr"}


class Page(html.parser.HTMLParser):
    """What a browser would make of the page: its topics (a block with an id,
    a heading, paragraphs of text and links), its title, and every attribute
    that could reach out of the file."""

    def __init__(self, data):
        super().__init__(convert_charrefs=True)
        self.charset = None
        self.title = ""
        self.topics = []  # (id, heading, [paragraph as [(text, href or None)]])
        self.outward = []  # attributes that name anything outside the page
        self.scripts = 0
        self._open = []
        self._run = None
        self._in_title = False
        self.feed(data.decode("utf-8"))
        self.close()
        if self._open:
            raise AssertionError(f"elements left open: {self._open}")

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag not in VOID:
            self._open.append(tag)
        for name in ("src", "href", "action", "data"):
            value = attrs.get(name)
            if value is not None and not value.startswith("#"):
                self.outward.append(f"{tag} {name}={value}")
        if tag == "script":
            self.scripts += 1
        if tag == "meta" and "charset" in attrs:
            self.charset = attrs["charset"]
        elif tag == "title":
            self._in_title = True
        elif tag == "div" and "id" in attrs:
            self.topics.append((attrs["id"], None, []))
        elif tag in ("h1", "h2") and self.topics:
            self._run = [tag, ""]
        elif tag == "p":
            self.topics[-1][2].append([])
        elif tag == "a":
            self.topics[-1][2][-1].append(["", attrs.get("href")])

    def handle_endtag(self, tag):
        if not self._open or self._open[-1] != tag:
            raise AssertionError(f"</{tag}> closes <{self._open[-1] if self._open else 'nothing'}>")
        self._open.pop()
        if tag == "title":
            self._in_title = False
        elif tag in ("h1", "h2") and self._run:
            topic_id, _, paras = self.topics[-1]
            self.topics[-1] = (topic_id, self._run[1], paras)
            self._run = None
        elif tag == "a":
            self.topics[-1][2][-1].append(["", None])

    def handle_data(self, data):
        if self._in_title:
            self.title += data
        elif self._run is not None:
            self._run[1] += data
        elif "p" in self._open:
            para = self.topics[-1][2][-1]
            if not para:
                para.append(["", None])
            para[-1][0] += data


def source_lines(topic):
    return ["".join(text if target is None else f"[{text}]({target})" for text, target in para)
            for para in topic.paragraphs]


def page_lines(paragraphs, name_of):
    """Each paragraph in source form, a link's target named through name_of."""
    return ["".join(text if href is None else f"[{text}]({name_of(href)})" for text, href in para if text or href)
            for para in paragraphs]


class ShippedPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SOURCE, encoding="utf-8") as f:
            cls.src = winhelp.parse(f.read())
        cls.data = htmlhelp.build(cls.src)
        cls.page = Page(cls.data)

    def test_it_is_utf8_says_so_and_needs_nothing_outside_itself(self):
        self.data.decode("utf-8")
        self.assertEqual(self.page.charset, "utf-8")
        self.assertFalse(self.data.startswith(b"\xef\xbb\xbf"))
        self.assertEqual(self.page.outward, [])
        self.assertEqual(self.page.scripts, 0)
        self.assertEqual(self.page.title, self.src.title)
        self.assertLess(len(self.data), 16 * 1024, "a small page")

    def test_every_topic_is_there_in_source_order_with_its_title_and_the_contents_first(self):
        self.assertEqual([(i, h) for i, h, _ in self.page.topics], [(t.context, t.title) for t in self.src.topics])
        self.assertEqual(self.page.topics[0][0], "contents")
        self.assertIn('<h1>Quonta の使い方</h1>', self.data.decode("utf-8"))

    def test_every_jump_lands_on_a_topic_and_the_contents_reaches_all_others(self):
        ids = {i for i, _, _ in self.page.topics}
        for topic_id, _, paras in self.page.topics:
            for para in paras:
                for _, href in para:
                    if href is not None:
                        self.assertIn(href[1:], ids, f"a jump in '{topic_id}' to {href}")
        contents = {href[1:] for para in self.page.topics[0][2] for _, href in para if href}
        self.assertEqual(contents, {t.context for t in self.src.topics[1:]})

    def test_the_text_round_trips_from_the_source(self):
        for (topic_id, _, paras), written in zip(self.page.topics, self.src.topics):
            self.assertEqual(page_lines(paras, lambda href: href[1:]), source_lines(written), topic_id)

    def test_the_page_and_the_hlp_file_hold_the_same_topics_and_text(self):
        hlp = HlpFile(winhelp.build(self.src))
        by_hash = {winhelp.context_hash(t.context): t.context for t in self.src.topics}
        for (topic_id, heading, paras), topic in zip(self.page.topics, hlp.topics()):
            from_hlp = []
            for para in topic.paragraphs[1:]:
                from_hlp.append("".join(text.decode("cp932") if jump is None else
                                        f"[{text.decode('cp932')}]({by_hash[jump]})" for text, _, jump in para.runs))
            self.assertEqual(heading, topic.title.decode("cp932"))
            self.assertEqual(page_lines(paras, lambda href: href[1:]), from_hlp, topic_id)


class OtherSources(unittest.TestCase):
    def test_markup_characters_are_text_and_jumps_find_their_topic_whatever_the_case(self):
        source = ("title: <T> & \"q\"\n== Top 題 <1> & 2\n[next & <more>](Second)\na<b>c</b> & d \"e\" 'f'\n"
                  "== second 二\n[back](TOP) and [self](SECOND) ～\n")
        src = winhelp.parse(source)
        page = Page(htmlhelp.build(src))
        self.assertEqual(page.title, '<T> & "q"')
        self.assertEqual([(i, h) for i, h, _ in page.topics], [("Top", "題 <1> & 2"), ("second", "二")])
        self.assertEqual(page_lines(page.topics[0][2], lambda h: h[1:]),
                         ["[next & <more>](second)", "a<b>c</b> & d \"e\" 'f'"])
        self.assertEqual(page_lines(page.topics[1][2], lambda h: h[1:]), ["[back](Top) and [self](second) ～"])

    def test_a_topic_without_paragraphs_still_has_its_heading(self):
        page = Page(htmlhelp.build(winhelp.parse("title: T\n== a 見出しだけ\n== b B\n[a](a)\n")))
        self.assertEqual(page.topics[0], ("a", "見出しだけ", []))
        self.assertEqual(page_lines(page.topics[1][2], lambda h: h[1:]), ["[a](a)"])


class BuildStep(unittest.TestCase):
    def run_make_help(self, source_text, *outputs):
        with open(self.src, "w", encoding="utf-8") as f:
            f.write(source_text)
        return subprocess.run([sys.executable, MAKE_HELP, self.src, *outputs], capture_output=True, text=True)

    def test_one_run_writes_both_files_from_one_source_and_a_bad_source_neither(self):
        with tempfile.TemporaryDirectory() as d:
            self.src = os.path.join(d, "help.txt")
            hlp, page = os.path.join(d, "out.hlp"), os.path.join(d, "out.html")
            run = self.run_make_help("title: T\n== first 一\n[二へ](second)\n== second 二\nok\n", hlp, page)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(page, "rb") as f:
                topics = Page(f.read()).topics
            self.assertEqual([(i, h) for i, h, _ in topics], [("first", "一"), ("second", "二")])
            with open(hlp, "rb") as f:
                self.assertEqual(len(HlpFile(f.read()).topics()), 2)

            run = self.run_make_help("title: T\n== first A\n[x](missing)\n", hlp, page)
            self.assertEqual(run.returncode, 1)
            self.assertIn("missing", run.stderr)
            self.assertFalse(os.path.exists(hlp), "a stale .hlp would pass for the new one")
            self.assertFalse(os.path.exists(page), "a stale page would pass for the new one")


if __name__ == "__main__":
    unittest.main()
