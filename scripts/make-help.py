#!/usr/bin/env python3
"""Builds the help file: make-help.py SOURCE.txt OUTPUT.hlp

Stops with a message naming the topic at fault, and writes nothing, when the
source has a jump to an unknown topic, a topic without a title, or text that
code page 932 (Shift-JIS) cannot hold."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import winhelp  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print("usage: make-help.py SOURCE.txt OUTPUT.hlp", file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    try:
        with open(source, encoding="utf-8") as f:
            text = f.read()
        data = winhelp.build(winhelp.parse(text))
    except (winhelp.HelpSourceError, UnicodeDecodeError) as e:
        print(f"make-help: {source}: {e}", file=sys.stderr)
        if os.path.exists(output):
            os.remove(output)
        return 1
    partial = output + ".part"
    with open(partial, "wb") as f:
        f.write(data)
    os.replace(partial, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
