#!/usr/bin/env python3
"""Writes the icons of the end-to-end tests' icon programs, and their .rc files.

two_sizes.ico: a red 32 x 32 and a blue 64 x 64 picture, so that what a slot
shows tells which image it was drawn from; small_only.ico: one green 16 x 16.
Each picture is its colour inside a black ring, 16-colour bitmaps.
Run: make_test_icons.py OUTDIR
"""
import os
import struct
import sys

BLACK, RED, BLUE, GREEN = 0, 1, 2, 3
PALETTE = [(0, 0, 0), (255, 0, 0), (0, 0, 255), (0, 255, 0)] + [(0, 0, 0)] * 12


def picture(size, colour):
    """BITMAPINFOHEADER, palette, 4-bit colours and an all-opaque mask, bottom-up."""
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b''.join(struct.pack('BBBB', b, g, r, 0) for r, g, b in PALETTE)
    xor = bytearray()
    for y in range(size):
        line = bytearray(((size * 4 + 31) // 32) * 4)
        for x in range(size):
            ring = x in (0, size - 1) or y in (0, size - 1)
            line[x // 2] |= (BLACK if ring else colour) << (4 if x % 2 == 0 else 0)
        xor += line
    mask = bytes(((size + 31) // 32) * 4 * size)
    return header + palette + bytes(xor) + mask


def write_ico(path, pictures):
    images = [picture(size, colour) for size, colour in pictures]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (size, _), data in zip(pictures, images):
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    with open(path, 'wb') as f:
        f.write(out + b''.join(images))


def main(out):
    os.makedirs(out, exist_ok=True)
    for name, pictures in (('two_sizes', [(32, RED), (64, BLUE)]), ('small_only', [(16, GREEN)])):
        ico = os.path.join(out, name + '.ico')
        write_ico(ico, pictures)
        with open(os.path.join(out, name + '.rc'), 'w') as f:
            f.write('1 ICON "%s"\n' % ico.replace('\\', '/'))


if __name__ == '__main__':
    main(sys.argv[1])
