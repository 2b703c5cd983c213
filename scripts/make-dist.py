#!/usr/bin/env python3
"""Writes the zip for Windows users: both programs, the help (the WinHelp file
and its page for Windows 10 and later), a Japanese read-me and the SHA-256
sums of those, the same bytes from the same sources.

    make-dist.py ROOT OUT.zip

Every entry gets the same fixed time (SOURCE_DATE_EPOCH when it is set, else
the zip format's earliest date), fixed attributes and a fixed order; the read-me
is UTF-8 with a byte-order mark (so that any Notepad reads it) and CR LF.
"""
import hashlib
import os
import re
import sys
import time
import zipfile


def version(root):
    text = open(os.path.join(root, "src", "Version.h"), encoding="utf-8").read()
    return re.search(r'#define QUONTA_VERSION_TEXT "([^"]+)"', text).group(1)


def main():
    root, out = sys.argv[1], sys.argv[2]
    ver = version(root)
    files = [
        ("quonta.exe", open(os.path.join(root, "build", "win32", "quonta.exe"), "rb").read()),
        ("quonta64.exe", open(os.path.join(root, "build", "win64", "quonta64.exe"), "rb").read()),
        ("quonta.hlp", open(os.path.join(root, "build", "win32", "quonta.hlp"), "rb").read()),
        ("quonta.html", open(os.path.join(root, "build", "win32", "quonta.html"), "rb").read()),
    ]
    readme = open(os.path.join(root, "dist", "readme.txt"), encoding="utf-8").read().replace("@VERSION@", ver)
    files.append(("readme.txt", b"\xef\xbb\xbf" + readme.replace("\n", "\r\n").encode("utf-8")))
    sums = "".join("%s *%s\r\n" % (hashlib.sha256(data).hexdigest(), name) for name, data in files)
    files.append(("SHA256SUMS.txt", sums.encode("ascii")))

    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))  # 1980-01-01
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    folder = "quonta-%s/" % ver
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with zipfile.ZipFile(out + ".tmp", "w") as z:
        for name, data in files:
            info = zipfile.ZipInfo(folder + name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS: no Unix permissions in the entry
            info.external_attr = 0x20  # the archive bit, as Windows sets it
            z.writestr(info, data, compresslevel=9)
    os.replace(out + ".tmp", out)
    for name, data in files[:-1]:
        print("%s  %s" % (hashlib.sha256(data).hexdigest(), name))
    print("wrote %s (%d bytes)" % (out, os.path.getsize(out)))


if __name__ == "__main__":
    main()
