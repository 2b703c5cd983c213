"""Writes the help as one HTML page from the source that quonta.hlp is built
from (winhelp.parse): for Windows 10 and later, which have no WinHelp viewer.

The page is UTF-8 and self-contained (its style inline, no script, no picture,
no link out of it). Each topic is a block whose id is its context name, headed
by its title, one paragraph per source line; a jump is a link to the block of
its topic. The contents topic comes first, so the page opens at the contents.
"""

import html

STYLE = """\
body { font-family: "Yu Gothic UI", Meiryo, "MS PGothic", sans-serif; line-height: 1.7;
       max-width: 44em; margin: 1em auto; padding: 0 1em; color: #202020; background: #fff; }
h1 { font-size: 1.5em; border-bottom: 2px solid #3a6ea5; padding-bottom: .2em; }
h2 { font-size: 1.2em; border-left: .3em solid #3a6ea5; padding-left: .4em; margin-top: 2.2em; }
.contents p { margin: .3em 0; }
a { color: #0b57a4; }
.topic:target h2 { background: #eef4fb; }
"""


def _paragraph(para, ids):
    out = []
    for shown, target in para:
        text = html.escape(shown, quote=False)
        if target is None:
            out.append(text)
        else:
            out.append(f'<a href="#{ids[target.lower()]}">{text}</a>')
    return "<p>" + "".join(out) + "</p>"


def build(src):
    """The page's bytes for a parsed source (winhelp.parse checked its jumps)."""
    ids = {t.context.lower(): t.context for t in src.topics}
    lines = [
        "<!DOCTYPE html>",
        '<html lang="ja">',
        "<head>",
        '<meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        f"<title>{html.escape(src.title, quote=False)}</title>",
        "<style>",
        STYLE.rstrip("\n"),
        "</style>",
        "</head>",
        "<body>",
    ]
    for n, t in enumerate(src.topics):
        heading = "h1" if n == 0 else "h2"
        kind = "contents" if n == 0 else "topic"
        lines.append(f'<div class="{kind}" id="{t.context}">')
        lines.append(f"<{heading}>{html.escape(t.title, quote=False)}</{heading}>")
        lines.extend(_paragraph(p, ids) for p in t.paragraphs)
        lines.append("</div>")
    lines += ["</body>", "</html>", ""]
    return "\n".join(lines).encode("utf-8")
