"""The help file writer: the shipped help text read back through the file's
own structures, sources of other shapes, and the sources it must refuse."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

import winhelp  # noqa: E402
from hlp_reader import FormatError, HlpFile  # noqa: E402

SOURCE = os.path.join(ROOT, "help", "quonta-help.txt")
MAKE_HELP = os.path.join(ROOT, "scripts", "make-help.py")


def source_lines(topic):
    """The topic's paragraphs as the source writes them."""
    return ["".join(text if target is None else f"[{text}]({target})" for text, target in para)
            for para in topic.paragraphs]


def read_back(hlp, names):
    """Each topic's paragraphs in source form, the jumps named through the given context names."""
    by_hash = {winhelp.context_hash(n): n for n in names}
    out = []
    for topic in hlp.topics():
        lines = []
        for para in topic.paragraphs:
            line = ""
            for text, _font, jump in para.runs:
                shown = text.decode("cp932")
                line += shown if jump is None else f"[{shown}]({by_hash[jump]})"
            lines.append(line)
        out.append((topic.title.decode("cp932"), lines))
    return out


class ShippedHelp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(SOURCE, encoding="utf-8") as f:
            cls.src = winhelp.parse(f.read())
        cls.data = winhelp.build(cls.src)
        cls.hlp = HlpFile(cls.data)

    def test_the_directory_resolves_every_file_and_nothing_else(self):
        self.assertEqual(sorted(self.hlp.directory), ["|CONTEXT", "|FONT", "|SYSTEM", "|TOPIC", "|TTLBTREE"])
        for name in self.hlp.directory:
            self.assertTrue(self.hlp.file(name), name)
        # No two files overlap: each starts after the one before ends.
        spans = sorted((off, off + 9 + struct.unpack_from("<i", self.data, off + 4)[0])
                       for off in self.hlp.directory.values())
        for (_, end), (start, _) in zip(spans, spans[1:]):
            self.assertLessEqual(end, start)

    def test_system_names_the_title_the_contents_topic_and_the_japanese_charset(self):
        minor, flags, records = self.hlp.system()
        self.assertEqual((minor, flags), (21, 0))
        self.assertEqual(records[1], ["Quonta ヘルプ".encode("cp932") + b"\0"])
        contents = self.hlp.topics()[0]
        self.assertEqual(records[3], [struct.pack("<i", contents.offset)])
        self.assertEqual(records[11], [struct.pack("<H", 128)])
        # The main window's caption is the title too.
        (window,) = records[6]
        self.assertEqual(len(window), 90)
        flags, kind, name, caption = struct.unpack_from("<H10s9s51s", window)
        self.assertEqual(flags & 0x6, 0x6, "name and caption given")
        self.assertEqual(name.rstrip(b"\0"), b"main")
        self.assertEqual(caption.rstrip(b"\0").decode("cp932"), "Quonta ヘルプ")

    def test_fonts_are_the_japanese_face(self):
        fonts = self.hlp.fonts()
        self.assertEqual(len(fonts), 2)
        for face, _attrs, half_points, _family in fonts:
            self.assertEqual(face.decode("cp932"), "ＭＳ Ｐゴシック")
            self.assertGreaterEqual(half_points, 16)
        self.assertEqual(fonts[1][1] & 1, 1, "the heading font is bold")

    def test_every_context_finds_its_topic_and_the_contents_comes_first(self):
        contexts = self.hlp.contexts()
        topics = self.hlp.topics()
        self.assertEqual(len(contexts), len(self.src.topics))
        self.assertEqual(self.src.topics[0].context, "contents")
        by_offset = {t.offset: t for t in topics}
        self.assertEqual(len(by_offset), len(topics), "two topics share one offset")
        for written in self.src.topics:
            found = by_offset[contexts[winhelp.context_hash(written.context)]]
            self.assertEqual(found.title.decode("cp932"), written.title, written.context)
        titles = self.hlp.titles()
        self.assertEqual({o: t.decode("cp932") for o, t in titles.items()},
                         {t.offset: t.title.decode("cp932") for t in topics})

    def test_the_text_round_trips_with_the_heading_first(self):
        names = [t.context for t in self.src.topics]
        back = read_back(self.hlp, names)
        self.assertEqual(len(back), len(self.src.topics))
        for (title, lines), written in zip(back, self.src.topics):
            self.assertEqual(title, written.title)
            self.assertEqual(lines, [written.title] + source_lines(written), written.context)
        heading_fonts = {p.runs[0][1] for t in self.hlp.topics() for p in t.paragraphs[:1]}
        self.assertEqual(heading_fonts, {1})

    def test_the_contents_jumps_to_every_other_topic(self):
        contents = self.hlp.topics()[0]
        jumps = {run[2] for p in contents.paragraphs for run in p.runs if run[2] is not None}
        self.assertEqual(jumps, {winhelp.context_hash(t.context) for t in self.src.topics[1:]})

    def test_topic_headers_chain_in_source_order(self):
        topics = self.hlp.topics()
        self.assertEqual([t.number for t in topics], list(range(len(topics))))
        for t, following in zip(topics, topics[1:]):
            self.assertEqual(t.next_topic, following.pos)
        self.assertEqual(topics[-1].next_topic, -1)


class OtherSources(unittest.TestCase):
    def test_many_topics_with_jumps_everywhere_read_back_unchanged(self):
        names = [f"t{n}_x.y" for n in range(30)]
        text = "title: 題名 ﾃｽﾄ\n"
        for n, name in enumerate(names):
            text += f"== {name} 話題{n}\n"
            text += f"前[次へ]({names[(n + 1) % 30]})後、[戻る]({names[n - 1]})\n"
            text += "ASCII only, ｶﾀｶﾅ and 漢字 ～\n"
        src = winhelp.parse(text)
        hlp = HlpFile(winhelp.build(src))
        back = read_back(hlp, names)
        self.assertEqual([b[0] for b in back], [f"話題{n}" for n in range(30)])
        for (title, lines), written in zip(back, src.topics):
            self.assertEqual(lines, [title] + source_lines(written))
        contexts = hlp.contexts()
        offsets = [t.offset for t in hlp.topics()]
        self.assertEqual(sorted(contexts.values()), sorted(offsets))

    def test_a_topic_without_paragraphs_still_has_its_heading(self):
        hlp = HlpFile(winhelp.build(winhelp.parse("title: T\n== a 見出しだけ\n== b B\n[a](a)\n")))
        self.assertEqual(read_back(hlp, ["a", "b"]), [("見出しだけ", ["見出しだけ"]), ("B", ["B", "[a](a)"])])

    def test_hash_of_the_empty_name_and_case_blindness(self):
        self.assertEqual(winhelp.context_hash(""), 1)
        self.assertEqual(winhelp.context_hash("Contents"), winhelp.context_hash("contents"))
        self.assertNotEqual(winhelp.context_hash("ab"), winhelp.context_hash("ba"))

    def test_the_reader_notices_a_damaged_file(self):
        good = winhelp.build(winhelp.parse("title: T\n== a A\ntext\n"))
        cases = {
            "size in the header": lambda d: d[:12] + struct.pack("<i", len(d) + 1) + d[16:],
            "directory offset": lambda d: d[:4] + struct.pack("<i", len(d)) + d[8:],
            "truncated": lambda d: d[:-100],
        }
        for what, damage in cases.items():
            with self.subTest(what), self.assertRaises(FormatError):
                HlpFile(damage(good)).topics()


class RefusedSources(unittest.TestCase):
    CASES = [
        # (source, words the message must hold)
        ("title: T\n== a A\n[x](nowhere)\n", ["'a'", "nowhere"]),
        ("title: T\n== a A\n== b\ntext\n", ["'b'", "no title"]),
        ("title: T\n== a A\n== b B\n한국어\n", ["'b'", "Shift-JIS", "U+D55C"]),
        ("title: T\n== a Ω﨑\n== b B 😀\n", ["'b'", "U+1F600"]),
        ("title: T\n== a A\n== A B\n", ["'A'", "twice"]),
        ("title: T\n== a-b A\n", ["'a-b'"]),
        ("title: T\n== a A\n[](a)\n", ["'a'", "no text"]),
        ("title: T\ntext before\n", ["line 2"]),
        ("== a A\ntext\n", ["title"]),
        ("title: T\n", ["no topic"]),
        ("title: " + "題" * 26 + "\n== a A\n", ["title", "50 bytes"]),
    ]

    def test_each_fault_stops_with_a_message_naming_where(self):
        for source, words in self.CASES:
            with self.subTest(source=source):
                with self.assertRaises(winhelp.HelpSourceError) as caught:
                    winhelp.build(winhelp.parse(source))
                for word in words:
                    self.assertIn(word, str(caught.exception))

    def test_a_paragraph_longer_than_a_topic_block_runs_on_into_the_next(self):
        long = "あいう" * 1500 + "[終](a)"
        source = "title: T\n== a A\n" + long + "\n== b B\nbefore\n" + ("x" * 5000) + "\n== c C\n[a](a)\n"
        hlp = HlpFile(winhelp.build(winhelp.parse(source)))
        back = read_back(hlp, ["a", "b", "c"])
        self.assertEqual(back, [("A", ["A", long]), ("B", ["B", "before", "x" * 5000]), ("C", ["C", "[a](a)"])])
        topics = hlp.topics()
        self.assertEqual([t.offset // 0x8000 for t in topics], [0, 2, 3], "the blocks where the topics start")
        self.assertEqual(sorted(hlp.contexts().values()), [t.offset for t in topics])

    def test_the_command_writes_nothing_for_a_bad_source_and_says_why(self):
        with tempfile.TemporaryDirectory() as d:
            src = os.path.join(d, "bad.txt")
            out = os.path.join(d, "out.hlp")
            with open(src, "w", encoding="utf-8") as f:
                f.write("title: T\n== first A\n[x](missing)\n")
            with open(out, "wb") as f:
                f.write(b"stale")
            run = subprocess.run([sys.executable, MAKE_HELP, src, out], capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("'first'", run.stderr)
            self.assertIn("missing", run.stderr)
            self.assertFalse(os.path.exists(out), "a stale file would pass for the new one")

            with open(src, "w", encoding="utf-8") as f:
                f.write("title: T\n== first A\nok\n")
            run = subprocess.run([sys.executable, MAKE_HELP, src, out], capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(out, "rb") as f:
                self.assertEqual(read_back(HlpFile(f.read()), ["first"]), [("A", ["A", "ok"])])


if __name__ == "__main__":
    unittest.main()
