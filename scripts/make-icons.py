#!/usr/bin/env python3
"""Draws the program's 16-colour icons and writes them as .ico files.

The pictures live here as text so that they can be read and changed in review;
the .ico files in src/res/ are this script's output, kept in the repository so
that a build needs no Python.  Run: scripts/make-icons.py

Each icon holds its 32 x 32 and 16 x 16 pictures as 16-colour bitmaps, for
every system, and two larger ones for screens of more dots per inch, made
from the 32 x 32 one in the same 16 colours: 64 x 64 by EPX (each pixel
becomes four, and a step where two edges meet on a diagonal is halved) and
48 x 48 by Scale3x halved (the same smoothing at three times the size, every
other pixel kept).  Those two are PNG images inside the .ico, as Windows
Vista and later (and Wine) read them: a fraction of a bitmap's size.
"""
import os
import struct
import zlib

# The 16 colours of the standard Windows palette, by the letter used below.
PALETTE = {
    'K': (0x00, 0x00, 0x00), 'r': (0x80, 0x00, 0x00), 'n': (0x00, 0x80, 0x00),
    'y': (0x80, 0x80, 0x00), 'b': (0x00, 0x00, 0x80), 'm': (0x80, 0x00, 0x80),
    'c': (0x00, 0x80, 0x80), 'G': (0xC0, 0xC0, 0xC0), 'g': (0x80, 0x80, 0x80),
    'R': (0xFF, 0x00, 0x00), 'N': (0x00, 0xFF, 0x00), 'Y': (0xFF, 0xFF, 0x00),
    'B': (0x00, 0x00, 0xFF), 'M': (0xFF, 0x00, 0xFF), 'C': (0x00, 0xFF, 0xFF),
    'W': (0xFF, 0xFF, 0xFF),
}
ORDER = 'KrnybmcGgRNYBMCW'

# A yellow folder holding a sheet of paper, and a hand pointing at it.
MAIN_32 = """
................................
................................
.........KKKKKKKKKKKK...........
.........KWWWWWWWWWWKK..........
.........KWggggggWWWKWK.........
.........KWWWWWWWWWWKKKK........
...KKKKK.KWgggggggggWWWK........
..KYYYYYKKWWWWWWWWWWWWWK........
.KYYYYYYYKWggggggggggWWK........
.KYYYYYYYKWWWWWWWWWWWWWK........
.KYYKKKKKKKKKKKKKKKKKKKKKKKK....
.KYKWWWWWWWWWWWWWWWWWWWWWWWYK...
.KYKWYYYYYYYYYYYYYYYYYYYYYYYK...
.KYKWYYYYYYYYYYYYYYYYYYYYYYyK...
.KYKWYYYYYYYYYYYYYYYYYYYYYYyK...
.KYKWYYYYYYYYYYYYKKKYYYYYYYyK...
.KYKWYYYYYYYYYYYKWWWKYYYYYYyK...
.KYKWYYYYYYYYYYYKWWWKYYYYYYyK...
.KYKWYYYYYYYYYYYKWWWKYYYYYYyK...
.KYKWYYYYYYYYYYYKWWWKKKKYYYyK...
.KYKWYYYYYYYYYYYKWWWKWWWKKKyK...
.KYKWYYYYYYYYKKKKWWWKWWWKWWKKK..
.KYKWYYYYYYYKWWWKWWWKWWWKWWKWK..
.KYKWYYYYYYYKWWWWWWWWWWWWWWWWK..
.KYKWYYYYYYYYKWWWWWWWWWWWWWWWK..
.KYKWYYYYYYYYYKWWWWWWWWWWWWWWK..
.KYKyyyyyyyyyyyKWWWWWWWWWWWWK...
.KKKKKKKKKKKKKKKKWWWWWWWWWWWK...
.................KWWWWWWWWWK....
..................KWWWWWWWWK....
..................KKKKKKKKKK....
................................
"""

MAIN_16 = """
................
.....KKKKKK.....
.....KWWWWKK....
.KKK.KWggWWK....
KYYYKKWWWWWK....
KYKKKKKKKKKKKK..
KYKWYYYYYYYYYK..
KYKWYYYYKKYYyK..
KYKWYYYKWWKYyK..
KYKWYYYKWWKKKK..
KYKWYYKKWWWWWWK.
KYKWYKWWWWWWWWK.
KYKyyyKWWWWWWWK.
KKKKKKKKWWWWWK..
........KKKKKK..
................
"""

# A yellow folder with a hammer and a screwdriver: the tab settings window.
TOOLS_32 = """
................................
................................
................................
....................KK..........
...................KGGK.........
..................KGGGK.........
.................KGGGK..........
..KKKKKK........KGGGK...........
.KYYYYYYK......KGGGK............
.KYYYYYYYK....KGGGK.............
.KYYKKKKKKKKKKKrrKKKKKKKKKK.....
.KYKWWWWWWWWWWKrrKWWWWWWWWYK....
.KYKWYYYYYYYYKrrKYYYYYYYYYYK....
.KYKWYYYKKKKKrrKYYYYYYYYYYyK....
.KYKWYYKgggggggKYYYYYYYYYYyK....
.KYKWYYKggggggggKYYYYYYYYYyK....
.KYKWYYYKKKKrrKKYYYYYYYYYYyK....
.KYKWYYYYYYKrrKYYYYYYYYYYYyK....
.KYKWYYYYYKrrKYYYYYYYYYYYYyK....
.KYKWYYYYKrrKYYYYYYYYYYYYYyK....
.KYKWYYYKrrKYYYYYYYYYYYYYYyK....
.KYKWYYYKKKYYYYYYYYYYYYYYYyK....
.KYKWYYYYYYYYYYYYYYYYYYYYYyK....
.KYKWYYYYYYYYYYYYYYYYYYYYYyK....
.KYKWYYYYYYYYYYYYYYYYYYYYYyK....
.KYKWYYYYYYYYYYYYYYYYYYYYYyK....
.KYKyyyyyyyyyyyyyyyyyyyyyyyK....
.KKKKKKKKKKKKKKKKKKKKKKKKKKK....
................................
................................
................................
................................
"""

TOOLS_16 = """
................
..........KK....
.........KGK....
........KGK.....
.KKK...KGK......
KYYYKKKrKKKKKK..
KYKWWWKrKWWWYK..
KYKWYKrKYYYYyK..
KYKWKgggKYYYyK..
KYKWYKrKYYYYyK..
KYKWKrKYYYYYyK..
KYKWKKYYYYYYyK..
KYKWYYYYYYYYyK..
KYKyyyyyyyyyyK..
KKKKKKKKKKKKKK..
................
"""


def parse(picture):
    rows = [r for r in picture.strip('\n').split('\n')]
    size = len(rows)
    assert all(len(r) == size for r in rows), 'pictures are square'
    return rows


def epx(rows):
    """Twice the size: every pixel becomes four, diagonal steps are halved."""
    n = len(rows)
    at = lambda x, y: rows[y][x] if 0 <= x < n and 0 <= y < n else '.'
    out = [[''] * (2 * n) for _ in range(2 * n)]
    for y in range(n):
        for x in range(n):
            p, up, right, left, down = at(x, y), at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            out[2 * y][2 * x] = up if left == up and left != down and up != right else p
            out[2 * y][2 * x + 1] = right if up == right and up != left and right != down else p
            out[2 * y + 1][2 * x] = left if down == left and down != right and left != up else p
            out[2 * y + 1][2 * x + 1] = down if right == down and right != up and down != left else p
    return [''.join(r) for r in out]


def scale3x(rows):
    """Three times the size, the diagonal steps smoothed (AdvMAME3x)."""
    n = len(rows)
    at = lambda x, y: rows[y][x] if 0 <= x < n and 0 <= y < n else '.'
    out = [[''] * (3 * n) for _ in range(3 * n)]
    for y in range(n):
        for x in range(n):
            a, b, c = at(x - 1, y - 1), at(x, y - 1), at(x + 1, y - 1)
            d, e, f = at(x - 1, y), at(x, y), at(x + 1, y)
            g, h, i = at(x - 1, y + 1), at(x, y + 1), at(x + 1, y + 1)
            cell = [e] * 9
            if b != h and d != f:
                cell[0] = d if d == b else e
                cell[1] = b if (d == b and e != c) or (b == f and e != a) else e
                cell[2] = f if b == f else e
                cell[3] = d if (d == b and e != g) or (d == h and e != a) else e
                cell[5] = f if (b == f and e != i) or (h == f and e != c) else e
                cell[6] = d if d == h else e
                cell[7] = h if (d == h and e != i) or (h == f and e != g) else e
                cell[8] = f if h == f else e
            for k in range(9):
                out[3 * y + k // 3][3 * x + k % 3] = cell[k]
    return [''.join(r) for r in out]


def one_and_a_half(rows):
    """Scale3x, then every other pixel: 1.5 times the size, still 16 colours."""
    big = scale3x(rows)
    return [row[1::2] for row in big[1::2]]


def png(rows):
    """The picture as a PNG: its colours in a palette, '.' fully transparent."""
    size = len(rows)
    used = ['.'] + [k for k in ORDER if any(k in r for r in rows)]
    depth = 4 if len(used) <= 16 else 8
    palette = b''.join(bytes(PALETTE.get(k, (0, 0, 0))) for k in used)
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        line = bytearray()
        for x in range(0, size, 8 // depth):
            byte = 0
            for k in range(8 // depth):
                index = used.index(row[x + k]) if x + k < size else 0
                byte = (byte << depth) | index
            line.append(byte)
        raw += line

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, depth, 3, 0, 0, 0)) +
            chunk(b'PLTE', palette) + chunk(b'tRNS', b'\x00') + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
            chunk(b'IEND', b''))


def image(rows):
    """BITMAPINFOHEADER + palette + 4-bit XOR bitmap + 1-bit AND mask, bottom-up."""
    size = len(rows)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b''.join(struct.pack('BBBB', PALETTE[k][2], PALETTE[k][1], PALETTE[k][0], 0)
                       for k in ORDER)
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, ch in enumerate(row):
            index = 0 if ch == '.' else ORDER.index(ch)
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if ch == '.':
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += line
        mask += bits
    return header + palette + bytes(xor) + bytes(mask)


def write_ico(path, big, small):
    """The 16-colour 32 x 32 and 16 x 16 bitmaps first, as ever, then 48 x 48 and 64 x 64 PNGs."""
    rows = parse(big)
    pictures = [(rows, image(rows), 16), (parse(small), image(parse(small)), 16)]
    for larger in (one_and_a_half(rows), epx(rows)):
        pictures.append((larger, png(larger), 0))
    out = struct.pack('<HHH', 0, 1, len(pictures))
    offset = 6 + 16 * len(pictures)
    for picture, data, colours in pictures:
        size = len(picture)
        out += struct.pack('<BBBBHHII', size, size, colours, 0, 1, 4, len(data), offset)
        offset += len(data)
    out += b''.join(data for _, data, _ in pictures)
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    res = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src', 'res')
    os.makedirs(res, exist_ok=True)
    write_ico(os.path.join(res, 'quonta.ico'), MAIN_32, MAIN_16)
    write_ico(os.path.join(res, 'tabset.ico'), TOOLS_32, TOOLS_16)
