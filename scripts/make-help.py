#!/usr/bin/env python3
"""Builds the help from its one source: make-help.py SOURCE.txt OUTPUT.hlp [OUTPUT.html]

OUTPUT.hlp is the WinHelp file (scripts/winhelp.py); OUTPUT.html the same
topics as one page for Windows 10 and later, which have no WinHelp viewer
(scripts/htmlhelp.py). Stops with a message naming the topic at fault, and
writes neither, when the source has a jump to an unknown topic, a topic without
a title, or text that code page 932 (Shift-JIS) cannot hold."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import htmlhelp  # noqa: E402
import winhelp  # noqa: E402


def main(argv):
    if len(argv) not in (3, 4):
        print("usage: make-help.py SOURCE.txt OUTPUT.hlp [OUTPUT.html]", file=sys.stderr)
        return 2
    source, outputs = argv[1], argv[2:]
    try:
        with open(source, encoding="utf-8") as f:
            text = f.read()
        src = winhelp.parse(text)
        data = [winhelp.build(src), htmlhelp.build(src)][:len(outputs)]
    except (winhelp.HelpSourceError, UnicodeDecodeError) as e:
        print(f"make-help: {source}: {e}", file=sys.stderr)
        for output in outputs:
            if os.path.exists(output):
                os.remove(output)
        return 1
    for output, content in zip(outputs, data):
        partial = output + ".part"
        with open(partial, "wb") as f:
            f.write(content)
        os.replace(partial, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
