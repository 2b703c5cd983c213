"""A reader of WinHelp 3.1 files, for the tests: it follows the file's own
structures (header, internal directory, B+ trees, topic links) and checks each
one on the way, so that a fault in the writer shows as a FormatError saying
where the file went wrong."""

import struct


class FormatError(Exception):
    pass


def _need(cond, what):
    if not cond:
        raise FormatError(what)


def _cushort(b, i):
    """Compressed unsigned short at b[i]: (value, next index)."""
    if b[i] & 1:
        return struct.unpack_from("<H", b, i)[0] // 2, i + 2
    return b[i] // 2, i + 1


def _cshort(b, i):
    if b[i] & 1:
        return struct.unpack_from("<H", b, i)[0] // 2 - 0x4000, i + 2
    return b[i] // 2 - 0x40, i + 1


def _culong(b, i):
    if b[i] & 1:
        return struct.unpack_from("<I", b, i)[0] // 2, i + 4
    return struct.unpack_from("<H", b, i)[0] // 2, i + 2


def _clong(b, i):
    if b[i] & 1:
        return struct.unpack_from("<I", b, i)[0] // 2 - 0x40000000, i + 4
    return struct.unpack_from("<H", b, i)[0] // 2 - 0x4000, i + 2


def _stringz(b, i):
    end = b.index(b"\0", i)
    return bytes(b[i:end]), end + 1


class Paragraph:
    def __init__(self):
        self.runs = []  # (bytes, font number, jump hash or None)

    def text(self):
        return b"".join(r[0] for r in self.runs)


class Topic:
    def __init__(self, pos, header, strings):
        self.pos = pos
        (self.block_size, self.browse_back, self.browse_forward, self.number, self.non_scroll, self.scroll,
         self.next_topic) = header
        self.title = strings[0]
        self.macros = strings[1:]
        self.paragraphs = []
        self.offset = None  # TOPICOFFSET of its header


class HlpFile:
    def __init__(self, data):
        self.data = data
        _need(len(data) >= 16, "shorter than the file header")
        magic, directory, free, size = struct.unpack_from("<iiii", data, 0)
        _need(magic == 0x00035F3F, f"magic is {magic:#x}")
        _need(size == len(data), f"header gives the size {size}, the file has {len(data)} bytes")
        _need(free == -1 or 16 <= free < size, f"free list at {free}")
        self.directory = {}
        for entry in self.btree(self._file_at(directory, "the directory"), self._directory_leaf, "z4"):
            name, offset = entry
            _need(name not in self.directory, f"{name!r} twice in the directory")
            self.directory[name] = offset
        names = list(self.directory)
        _need(names == sorted(names), f"directory out of order: {names}")

    def _file_at(self, offset, what):
        _need(16 <= offset <= len(self.data) - 9, f"{what} at {offset} lies outside the file")
        reserved, used, flags = struct.unpack_from("<iiB", self.data, offset)
        _need(used >= 0 and reserved >= used + 9, f"{what}: reserved {reserved}, used {used}")
        _need(offset + 9 + used <= len(self.data), f"{what} runs past the end of the file")
        return self.data[offset + 9:offset + 9 + used]

    def file(self, name):
        _need(name in self.directory, f"no internal file {name}")
        return self._file_at(self.directory[name], name)

    @staticmethod
    def _directory_leaf(page, i):
        name, i = _stringz(page, i)
        (offset,) = struct.unpack_from("<i", page, i)
        return (name.decode("ascii"), offset), i + 4

    def btree(self, blob, leaf_entry, structure):
        """Every entry of a B+ tree, in order: descends the index pages to the
        first leaf, then follows the chain of leaves."""
        _need(len(blob) >= 38, "B+ tree shorter than its header")
        (magic, flags, page_size, struct_name, zero, _splits, root, neg_one, pages, levels,
         total) = struct.unpack_from("<HHH16shhhhhhi", blob, 0)
        _need(magic == 0x293B, f"B+ tree magic {magic:#x}")
        _need(flags & 0x0002, "B+ tree flag 2 clear")
        _need(struct_name.rstrip(b"\0").decode("ascii") == structure, f"B+ tree structure {struct_name!r}")
        _need(zero == 0 and neg_one == -1, "B+ tree constants")
        _need(len(blob) == 38 + pages * page_size, f"B+ tree of {pages} pages of {page_size} is {len(blob)} bytes")

        def page(n):
            _need(0 <= n < pages, f"B+ tree page {n} of {pages}")
            return blob[38 + n * page_size:38 + (n + 1) * page_size]

        n = root
        for _ in range(levels - 1):
            _unused, entries, previous = struct.unpack_from("<Hhh", page(n), 0)
            n = previous
        out = []
        prev = -1
        while n != -1:
            p = page(n)
            unused, entries, previous, following = struct.unpack_from("<Hhhh", p, 0)
            _need(previous == prev, f"leaf {n} says its previous page is {previous}, not {prev}")
            i = 8
            for _ in range(entries):
                entry, i = leaf_entry(p, i)
                out.append(entry)
            _need(unused == page_size - i, f"leaf {n} says {unused} bytes are free, {page_size - i} are")
            prev, n = n, following
        _need(len(out) == total, f"B+ tree holds {len(out)} entries, its header says {total}")
        return out

    def system(self):
        s = self.file("|SYSTEM")
        magic, minor, major, _date, flags = struct.unpack_from("<HHHiH", s, 0)
        _need(magic == 0x036C and major == 1, "|SYSTEM header")
        records = {}
        i = 12
        while i < len(s):
            kind, size = struct.unpack_from("<HH", s, i)
            _need(i + 4 + size <= len(s), f"|SYSTEM record {kind} runs past the file")
            records.setdefault(kind, []).append(s[i + 4:i + 4 + size])
            i += 4 + size
        return minor, flags, records

    def fonts(self):
        f = self.file("|FONT")
        faces, descriptors, face_at, desc_at = struct.unpack_from("<HHHH", f, 0)
        _need(face_at == 8, "only the old font layout is read")
        width = (desc_at - face_at) // faces
        names = [f[face_at + k * width:face_at + (k + 1) * width].split(b"\0")[0] for k in range(faces)]
        out = []
        for k in range(descriptors):
            attrs, half_points, family, face = struct.unpack_from("<BBBH", f, desc_at + 11 * k)
            _need(face < faces, f"font {k} names face {face} of {faces}")
            out.append((names[face], attrs, half_points, family))
        _need(desc_at + 11 * descriptors == len(f), "|FONT has bytes after its descriptors")
        return out

    def contexts(self):
        """Hash -> TOPICOFFSET, from |CONTEXT."""
        entries = self.btree(self.file("|CONTEXT"), lambda p, i: (struct.unpack_from("<ii", p, i), i + 8), "L4")
        hashes = [h for h, _ in entries]
        _need(hashes == sorted(hashes), "|CONTEXT out of order")
        return dict(entries)

    def titles(self):
        def leaf(p, i):
            (offset,) = struct.unpack_from("<i", p, i)
            title, i = _stringz(p, i + 4)
            return (offset, title), i
        return dict(self.btree(self.file("|TTLBTREE"), leaf, "Lz"))

    def topics(self):
        """Walks |TOPIC from its first link to its last, checking the links'
        chain, the block headers and each topic's TOPICOFFSET on the way."""
        minor, flags, _ = self.system()
        _need(minor == 21 and flags == 0, f"only uncompressed 3.1 files are read (minor {minor}, flags {flags})")
        block, room = 4096, 4096 - 12
        data = self.file("|TOPIC")
        _need(len(data) % block == 0 and data, "|TOPIC is not whole blocks")
        blocks = len(data) // block
        heads = [struct.unpack_from("<iii", data, k * block) for k in range(blocks)]
        # Without the block headers the records are one stream; TOPICPOS 12 is its start.
        stream = b"".join(data[k * block + 12:(k + 1) * block] for k in range(blocks))
        topics = []
        starts = {}  # block -> positions of the links that start in it
        pos, prev, chars, chars_block, end_used = heads[0][1], -1, 0, 0, 0
        last_header = {}  # block -> last topic header starting before it
        header_pos = -1
        while pos != -1:
            at = pos - 12
            _need(0 <= at <= len(stream) - 21, f"link position {pos} outside |TOPIC")
            b = at // room
            for k in range(chars_block + 1, b + 1):
                last_header[k] = header_pos
            if b != chars_block:
                chars, chars_block = 0, b
            starts.setdefault(b, []).append(pos)
            size, len2, previous, following, len1, kind = struct.unpack_from("<iiiiiB", stream, at)
            _need(previous == prev, f"link at {pos} says its previous is {previous}, not {prev}")
            _need(len1 >= 21 and size == len1 + len2 and at + size <= len(stream), f"link at {pos} sizes")
            _need(following == -1 or following == pos + size, f"link at {pos} is followed by a gap or overlap")
            data1 = stream[at + 21:at + len1]
            data2 = stream[at + len1:at + size]
            if kind == 0x02:
                _need(len(data1) == 28, f"topic header at {pos} is {len(data1)} bytes")
                topic = Topic(pos, struct.unpack_from("<iiiiiii", data1, 0), data2.split(b"\0")[:-1])
                topic.offset = b * 0x8000 + chars
                topics.append(topic)
                header_pos = pos
            elif kind == 0x20:
                _need(topics, f"text at {pos} before any topic header")
                chars += self._display(data1, data2, topics[-1], pos)
            else:
                raise FormatError(f"link at {pos} has kind {kind:#x}")
            prev, pos, end_used = pos, following, pos + size
        for k, (last_link, first_link, last_topic) in enumerate(heads):
            earlier = [p for j in range(k) for p in starts.get(j, [])]
            _need(last_link == (earlier[-1] if earlier else -1), f"block {k}: last link before it {last_link}")
            _need(first_link == (starts[k][0] if k in starts else -1), f"block {k}: first link {first_link}")
            _need(last_topic == last_header.get(k, -1), f"block {k}: last topic header {last_topic}")
        for t, following in zip(topics, topics[1:] + [None]):
            end = following.pos if following else end_used
            _need(t.next_topic == (following.pos if following else -1), f"topic at {t.pos}: next topic")
            _need(t.block_size == end - t.pos, f"topic at {t.pos} gives its size as {t.block_size}, not {end - t.pos}")
        return topics

    @staticmethod
    def _display(data1, data2, topic, pos):
        size, i = _culong(data1, 0)
        length, i = _cushort(data1, i)
        _need(size == len(data2) == length, f"text at {pos}: sizes {size}, {length}, {len(data2)}")
        i += 4  # two unknown bytes and the paragraph id
        (bits,) = struct.unpack_from("<H", data1, i)
        i += 2
        if bits & 0x0001:
            _, i = _clong(data1, i)
        for bit in (0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040):
            if bits & bit:
                _, i = _cshort(data1, i)
        if bits & 0x0100:
            i += 3
        if bits & 0x0200:
            stops, i = _cshort(data1, i)
            for _ in range(stops):
                stop, i = _cushort(data1, i)
                if stop & 0x4000:
                    _, i = _cushort(data1, i)
        strings = data2.split(b"\0")
        s = 0
        paragraph = Paragraph()
        font, jump = 0, None
        while True:
            _need(i < len(data1), f"text at {pos} has no end command")
            if s < len(strings) and strings[s]:
                paragraph.runs.append((strings[s], font, jump))
            s += 1
            cmd = data1[i]
            i += 1
            if cmd == 0xFF:
                break
            if cmd == 0x80:
                (font,) = struct.unpack_from("<H", data1, i)
                i += 2
            elif cmd == 0x82:
                topic.paragraphs.append(paragraph)
                paragraph = Paragraph()
            elif cmd in (0xE2, 0xE3, 0xE6, 0xE7):
                (jump,) = struct.unpack_from("<i", data1, i)
                i += 4
            elif cmd == 0x89:
                _need(jump is not None, f"text at {pos} ends a hotspot that never began")
                jump = None
            else:
                raise FormatError(f"text at {pos}: unknown command {cmd:#x}")
        _need(i == len(data1), f"text at {pos} has bytes after its end command")
        _need(not paragraph.runs, f"text at {pos} ends inside a paragraph")
        _need(s >= len(strings) - 1, f"text at {pos} has strings left over")
        return length
