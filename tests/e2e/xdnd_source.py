#!/usr/bin/python3
"""Plays an X11 file manager that drags files: the XDND source side.

Runs beside the end-to-end driver (tests/e2e/run.sh starts it) and serves its
requests through files in a folder, since the driver runs under Wine:

  DIR/request  written by the driver: the first line "X Y" (root-window
               pixels), then "title:" and the caption of the top-level window
               the driver has there (may be left out), then one Unix path per
               line, UTF-8
  DIR/result   written here when the drag is over: "dropped", "refused" (the
               target did not accept the drop) or "error: why"

Usage: xdnd_source.py DIR
"""
import os
import sys
import time
import urllib.parse

from Xlib import X, Xatom, display
from Xlib.protocol import event

NAMES = ["XdndAware", "XdndSelection", "XdndEnter", "XdndPosition", "XdndStatus", "XdndLeave",
         "XdndDrop", "XdndFinished", "XdndActionCopy", "text/uri-list", "TARGETS"]


class Source:
    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.win = self.root.create_window(-10, -10, 1, 1, 0, X.CopyFromParent, override_redirect=True)
        self.a = {n: self.d.intern_atom(n) for n in NAMES}
        self.data = b""

    def aware_version(self, w):
        try:
            p = w.get_full_property(self.a["XdndAware"], X.AnyPropertyType)
        except Exception:
            return None
        return int(p.value[0]) if p and len(p.value) else None

    def target_at(self, x, y):
        """The first XdndAware window on the way down from the root to (x, y)."""
        w = self.root
        while True:
            v = self.aware_version(w) if w != self.root else None
            if v is not None:
                return w, v
            r = w.translate_coords(self.root, x, y)
            if not r.child or r.child == X.NONE:
                return None, None
            w = r.child if hasattr(r.child, "id") else self.d.create_resource_object("window", r.child)

    def send(self, target, name, data):
        data = (list(data) + [0] * 5)[:5]
        ev = event.ClientMessage(window=target, client_type=self.a[name], data=(32, data))
        target.send_event(ev, event_mask=0)
        self.d.flush()

    def answer(self, e):
        prop = e.property if e.property != X.NONE else e.target
        if e.target == self.a["text/uri-list"]:
            e.requestor.change_property(prop, self.a["text/uri-list"], 8, self.data)
        elif e.target == self.a["TARGETS"]:
            e.requestor.change_property(prop, Xatom.ATOM, 32, [self.a["TARGETS"], self.a["text/uri-list"]])
        else:
            prop = X.NONE
        reply = event.SelectionNotify(time=e.time, requestor=e.requestor, selection=e.selection,
                                      target=e.target, property=prop)
        e.requestor.send_event(reply)
        self.d.flush()

    def wait_for(self, name, seconds):
        """Serves selection requests until a client message `name` comes."""
        end = time.time() + seconds
        while time.time() < end:
            while self.d.pending_events():
                e = self.d.next_event()
                if e.type == X.SelectionRequest:
                    self.answer(e)
                elif e.type == X.ClientMessage and e.client_type == self.a[name]:
                    return e
            time.sleep(0.005)
        return None

    def name_of(self, w):
        try:
            p = w.get_full_property(self.d.intern_atom("_NET_WM_NAME"), self.d.intern_atom("UTF8_STRING"))
            if p and p.value:
                return p.value.decode("utf-8", "replace") if isinstance(p.value, bytes) else str(p.value)
            return w.get_wm_name() or ""
        except Exception:
            return ""

    def drag(self, x, y, paths, title=None):
        self.data = "".join("file://" + urllib.parse.quote(p) + "\r\n" for p in paths).encode()
        # Wine moves and stacks its X windows after the Windows side has moved
        # them (a dialog put aside a moment ago): the window under the point
        # may become the one the driver means only a little later.
        end = time.time() + 10
        while True:
            target, version = self.target_at(x, y)
            if target is not None and (title is None or self.name_of(target) == title):
                break
            if time.time() >= end:
                if target is None:
                    return "error: no XdndAware window at %d,%d" % (x, y)
                return "error: the window at %d,%d is %r, not %r" % (x, y, self.name_of(target), title)
            time.sleep(0.05)
        self.win.set_selection_owner(self.a["XdndSelection"], X.CurrentTime)
        self.d.flush()
        me = self.win.id
        self.send(target, "XdndEnter", [me, min(version, 5) << 24, self.a["text/uri-list"], 0, 0])
        self.send(target, "XdndPosition", [me, 0, (x << 16) | y, X.CurrentTime, self.a["XdndActionCopy"]])
        status = self.wait_for("XdndStatus", 60)
        if status is None:
            self.send(target, "XdndLeave", [me])
            return "error: no XdndStatus"
        if not status.data[1][1] & 1:
            self.send(target, "XdndLeave", [me])
            return "refused"
        self.send(target, "XdndDrop", [me, 0, X.CurrentTime])
        if self.wait_for("XdndFinished", 60) is None:
            return "error: no XdndFinished"
        return "dropped"


def main():
    folder = sys.argv[1]
    request, result = os.path.join(folder, "request"), os.path.join(folder, "result")
    source = Source()
    while True:
        if os.path.exists(request):
            with open(request, "rb") as f:
                lines = f.read().decode("utf-8").replace("\r", "").split("\n")
            os.remove(request)
            try:
                x, y = (int(v) for v in lines[0].split())
                rest = lines[1:]
                title = rest.pop(0)[len("title:"):] if rest and rest[0].startswith("title:") else None
                outcome = source.drag(x, y, [l for l in rest if l], title)
            except Exception as e:  # reported to the driver, which fails the test
                outcome = "error: %r" % (e,)
            with open(result + ".tmp", "w") as f:
                f.write(outcome)
            os.rename(result + ".tmp", result)
        else:
            while source.d.pending_events():
                e = source.d.next_event()
                if e.type == X.SelectionRequest:
                    source.answer(e)
            time.sleep(0.02)


if __name__ == "__main__":
    main()
