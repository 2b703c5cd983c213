"""Writes a WinHelp 3.1 help file (.hlp) from a small text source.

The source (UTF-8) holds the help file's title and its topics:

    # a comment line
    title: the help file's title, shown in the viewer's caption
    == context_name Topic title
    One paragraph per line; [shown text](other_context) is a jump.

The first topic is the contents topic. The text is written in code page 932
(Shift-JIS) with a font of the Japanese character set.

What is written: the internal file system (a header, the files, and a one-page
B+ tree directory), |SYSTEM (version 3.1, no compression, title, contents
topic, the main window's caption, character set), |FONT (body and heading
sizes of one Japanese font), |TOPIC (one topic header record and one text
record per paragraph, the topic's title first as its heading, in uncompressed
4 KB blocks), |CONTEXT (a B+ tree from the hash of each context name to its
topic) and |TTLBTREE (topic titles).
"""

import re
import struct

CODE_PAGE = "cp932"
CHARSET_SHIFTJIS = 128
FONT_FACE = "ＭＳ Ｐゴシック"
TOPIC_BLOCK = 4096
BLOCK_HEADER = 12
LINK_HEADER = 21
CONTEXT_NAME = re.compile(r"^[0-9A-Za-z_.]+$")
JUMP = re.compile(r"\[([^\]]*)\]\(([^)]*)\)")

# Topic record kinds and text formatting commands.
TL_TOPICHDR = 0x02
TL_DISPLAY = 0x20
CMD_FONT = 0x80
CMD_PARAGRAPH_END = 0x82
CMD_JUMP = 0xE3
CMD_HOTSPOT_END = 0x89
CMD_END = 0xFF

BODY_FONT, HEADING_FONT = 0, 1


class HelpSourceError(Exception):
    pass


class Topic:
    def __init__(self, context, title, line):
        self.context = context
        self.title = title
        self.line = line
        # Each paragraph: a list of (text, jump target or None).
        self.paragraphs = []


class HelpSource:
    def __init__(self):
        self.title = ""
        self.topics = []


def parse(text):
    """Reads the source text; raises HelpSourceError naming the topic at fault."""
    src = HelpSource()
    topic = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("=="):
            parts = line[2:].strip().split(None, 1)
            if not parts:
                raise HelpSourceError(f"line {number}: a topic without a context name")
            context = parts[0]
            title = parts[1].strip() if len(parts) > 1 else ""
            if not CONTEXT_NAME.match(context):
                raise HelpSourceError(
                    f"topic '{context}' (line {number}): a context name takes only A-Z, a-z, 0-9, _ and .")
            if not title:
                raise HelpSourceError(f"topic '{context}' (line {number}) has no title")
            if any(t.context.lower() == context.lower() for t in src.topics):
                raise HelpSourceError(f"topic '{context}' (line {number}) is defined twice")
            topic = Topic(context, title, number)
            src.topics.append(topic)
            continue
        if topic is None:
            if line.startswith("title:"):
                src.title = line[len("title:"):].strip()
                continue
            raise HelpSourceError(f"line {number}: text before the first topic")
        topic.paragraphs.append(_segments(line))
    if not src.topics:
        raise HelpSourceError("the source has no topic")
    if not src.title:
        raise HelpSourceError("the source has no 'title:' line")
    known = {t.context.lower() for t in src.topics}
    for t in src.topics:
        for para in t.paragraphs:
            for shown, target in para:
                if target is None:
                    continue
                if target.lower() not in known:
                    raise HelpSourceError(f"topic '{t.context}': jump to unknown topic '{target}'")
                if not shown:
                    raise HelpSourceError(f"topic '{t.context}': jump to '{target}' shows no text")
    return src


def _segments(line):
    out = []
    pos = 0
    for m in JUMP.finditer(line):
        if m.start() > pos:
            out.append((line[pos:m.start()], None))
        out.append((m.group(1), m.group(2).strip()))
        pos = m.end()
    if pos < len(line):
        out.append((line[pos:], None))
    return out


def encode(text, where):
    """Code page 932 bytes of text; HelpSourceError names where it stands."""
    for ch in text:
        if ord(ch) < 0x20 or ord(ch) == 0x7F:
            raise HelpSourceError(f"{where}: control character U+{ord(ch):04X}")
        try:
            ch.encode(CODE_PAGE)
        except UnicodeEncodeError:
            raise HelpSourceError(f"{where}: '{ch}' (U+{ord(ch):04X}) is not in Shift-JIS") from None
    return text.encode(CODE_PAGE)


# Context names are found through this hash, as the viewer computes it.
_HASH_TABLE = bytes.fromhex(
    "00D1D2D3D4D5D6D7D8D9DADBDCDDDEDF"
    "E0E1E2E3E4E5E6E7E8E9EAEBECEDEEEF"
    "F00BF2F3F4F5F6F7F8F9FAFBFCFD0CFF"
    "0A0102030405060708090A0B0C0D0E0F"
    "101112131415161718191A1B1C1D1E1F"
    "202122232425262728292A0B0C0D0E0D"
    "101112131415161718191A1B1C1D1E1F"
    "202122232425262728292A2B2C2D2E2F"
    "505152535455565758595A5B5C5D5E5F"
    "606162636465666768696A6B6C6D6E6F"
    "707172737475767778797A7B7C7D7E7F"
    "808182830B85868788898A8B8C8D8E8F"
    "909192939495969798999A9B9C9D9E9F"
    "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF"
    "B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF"
    "C0C1C2C3C4C5C6C7C8C9CACBCCCDCECF")


def context_hash(name):
    """Signed 32-bit hash of a context name; 1 for the empty name."""
    if not name:
        return 1
    h = 0
    for b in name.encode("ascii"):
        c = _HASH_TABLE[b]
        if c >= 0x80:
            c -= 0x100  # the table holds signed chars
        h = (h * 43 + c) & 0xFFFFFFFF
    return h - (1 << 32) if h >= 1 << 31 else h


def _compressed_ushort(v):
    return bytes([v * 2]) if v < 0x80 else struct.pack("<H", v * 2 + 1)


def _compressed_ulong(v):
    return struct.pack("<H", v * 2) if v < 0x8000 else struct.pack("<I", v * 2 + 1)


def _compressed_short(v):
    if -0x40 <= v < 0x40:
        return bytes([(v + 0x40) * 2])
    return struct.pack("<H", (v + 0x4000) * 2 + 1)


def _display_record(runs, spacing_below):
    """LinkData1 and LinkData2 of one paragraph.

    runs: list of (bytes, font, jump hash or None)."""
    fmt = bytearray()
    text = bytearray()
    font = None
    for data, run_font, jump in runs:
        if run_font != font:
            text += b"\0"
            fmt += bytes([CMD_FONT]) + struct.pack("<H", run_font)
            font = run_font
        if jump is not None:
            text += b"\0"
            fmt += bytes([CMD_JUMP]) + struct.pack("<i", jump)
            text += data + b"\0"
            fmt.append(CMD_HOTSPOT_END)
        else:
            text += data
    text += b"\0"
    fmt.append(CMD_PARAGRAPH_END)
    fmt.append(CMD_END)
    para = bytearray()
    para += b"\x00\x80" + struct.pack("<H", 0)  # unknown byte, biased byte, id
    para += struct.pack("<H", 0x0004)  # only the spacing below follows
    para += _compressed_short(spacing_below)
    data1 = _compressed_ulong(len(text)) + _compressed_ushort(len(text)) + bytes(para) + bytes(fmt)
    return data1, bytes(text)


def _link(kind, data1, data2, prev_pos, next_pos):
    head = struct.pack("<iiiiiB", LINK_HEADER + len(data1) + len(data2), len(data2), prev_pos, next_pos,
                       LINK_HEADER + len(data1), kind)
    return head + data1 + data2


def _topic_file(src):
    """|TOPIC bytes, and per topic its TOPICOFFSET.

    The records form one stream cut into 4 KB blocks, each after a block
    header; a record may run on into the next block. A record's TOPICPOS is
    12 plus its place in that stream; a TOPICOFFSET is the number of the block
    where the topic's header starts times 0x8000 plus the characters of the
    text records that start in that block before it."""
    hashes = {t.context.lower(): context_hash(t.context) for t in src.topics}
    # Records as [kind, data1, data2, topic index]; topic headers get their data1 below.
    records = []
    for index, t in enumerate(src.topics):
        title = encode(t.title, f"topic '{t.context}' title")
        records.append([TL_TOPICHDR, b"\0" * 28, title + b"\0", index])
        records.append([TL_DISPLAY, *_display_record([(title, HEADING_FONT, None)], 6), index])
        for para in t.paragraphs:
            runs = [(encode(shown, f"topic '{t.context}'"), BODY_FONT,
                     None if target is None else hashes[target.lower()]) for shown, target in para]
            records.append([TL_DISPLAY, *_display_record(runs, 4), index])
    room = TOPIC_BLOCK - BLOCK_HEADER
    sizes = [LINK_HEADER + len(r[1]) + len(r[2]) for r in records]
    starts = [sum(sizes[:i]) for i in range(len(records))]
    pos = [BLOCK_HEADER + s for s in starts]
    block_of = [s // room for s in starts]
    if block_of[-1] >= 0x8000 // 2:
        raise HelpSourceError("the help text is too long")
    offsets = []
    chars = 0
    for i, r in enumerate(records):
        if i and block_of[i] != block_of[i - 1]:
            chars = 0
        if r[0] == TL_TOPICHDR:
            if chars >= 0x8000:
                raise HelpSourceError(f"topic '{src.topics[r[3]].context}': too much text in one block before it")
            offsets.append(block_of[i] * 0x8000 + chars)
        else:
            chars += len(r[2])
    headers = [i for i, r in enumerate(records) if r[0] == TL_TOPICHDR]
    for n, i in enumerate(headers):
        last = headers[n + 1] if n + 1 < len(headers) else len(records)
        next_topic = pos[headers[n + 1]] if n + 1 < len(headers) else -1
        records[i][1] = struct.pack("<iiiiiii", sum(sizes[i:last]), -1, -1, n, -1, pos[i + 1], next_topic)
    stream = bytearray()
    for i, r in enumerate(records):
        prev_pos = pos[i - 1] if i else -1
        next_pos = pos[i + 1] if i + 1 < len(records) else -1
        stream += _link(r[0], r[1], r[2], prev_pos, next_pos)
    out = bytearray()
    for b in range((len(stream) + room - 1) // room):
        inside = [i for i in range(len(records)) if block_of[i] == b]
        before = [i for i in range(len(records)) if block_of[i] < b]
        last_link = pos[before[-1]] if before else -1
        first_link = pos[inside[0]] if inside else -1
        last_header = pos[max(i for i in headers if block_of[i] < b)] if b else -1
        chunk = bytes(stream[b * room:(b + 1) * room])
        out += struct.pack("<iii", last_link, first_link, last_header) + chunk.ljust(room, b"\0")
    return bytes(out), offsets


def btree(structure, entries, page_size, flags):
    """A B+ tree of one leaf page; entries are already-encoded records in key order."""
    data = b"".join(entries)
    free = page_size - 8 - len(data)
    if free < 0:
        raise HelpSourceError(f"B+ tree '{structure}' outgrows one {page_size}-byte page")
    header = struct.pack("<HHH16shhhhhhi", 0x293B, flags, page_size, structure.encode("ascii"), 0, 0, 0, -1, 1, 1,
                         len(entries))
    page = struct.pack("<Hhhh", free, len(entries), -1, -1) + data + b"\0" * free
    return header + page


def _system_file(src, contents_offset):
    def rec(kind, data):
        return struct.pack("<HH", kind, len(data)) + data
    out = struct.pack("<HHHiH", 0x036C, 21, 1, 0, 0)  # version 3.1, uncompressed
    out += rec(1, encode(src.title, "title") + b"\0")
    out += rec(3, struct.pack("<i", contents_offset))
    # The main window, named with the help file's title as its caption.
    caption = encode(src.title, "title")
    if len(caption) > 50:
        raise HelpSourceError("title: longer than 50 bytes in Shift-JIS")
    out += rec(6, struct.pack("<H10s9s51shhhhhII", 0x0006, b"", b"main", caption, 0, 0, 0, 0, 0, 0, 0))
    out += rec(11, struct.pack("<H", CHARSET_SHIFTJIS))
    return out


def _font_file():
    face = FONT_FACE.encode(CODE_PAGE).ljust(32, b"\0")
    # Attributes, half points, family (swiss), face index, foreground and background colours.
    body = struct.pack("<BBBH3s3s", 0, 20, 3, 0, b"\0\0\0", b"\xff\xff\xff")
    heading = struct.pack("<BBBH3s3s", 1, 28, 3, 0, b"\0\0\x80", b"\xff\xff\xff")
    return struct.pack("<HHHH", 1, 2, 8, 8 + len(face)) + face + body + heading


def build(src):
    """The whole .hlp file for a parsed source."""
    topic, offsets = _topic_file(src)
    context = sorted(((context_hash(t.context), offsets[i]) for i, t in enumerate(src.topics)))
    for a, b in zip(context, context[1:]):
        if a[0] == b[0]:
            raise HelpSourceError("two context names share one hash")
    files = {
        "|CONTEXT": btree("L4", [struct.pack("<ii", h, o) for h, o in context], 2048, 0x0002),
        "|FONT": _font_file(),
        "|SYSTEM": _system_file(src, offsets[0]),
        "|TOPIC": topic,
        "|TTLBTREE": btree("Lz", [struct.pack("<i", offsets[i]) + encode(t.title, f"topic '{t.context}' title") +
                                  b"\0" for i, t in enumerate(src.topics)], 2048, 0x0002),
    }
    out = bytearray(16)
    where = {}
    for name in sorted(files):
        where[name] = len(out)
        data = files[name]
        out += struct.pack("<iiB", 9 + len(data), len(data), 4) + data
    directory = btree("z4", [name.encode("ascii") + b"\0" + struct.pack("<i", where[name]) for name in sorted(files)],
                      1024, 0x0402)
    directory_at = len(out)
    out += struct.pack("<iiB", 9 + len(directory), len(directory), 4) + directory
    out[0:16] = struct.pack("<iiii", 0x00035F3F, directory_at, -1, len(out))
    return bytes(out)
