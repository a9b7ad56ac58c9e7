"""Reading a running program through AT-SPI as a screen reader does (python3-pyatspi), and
pressing its keys (xdotool). Used by the checks that screen_reader_session.sh runs."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, message):
    """Notes a failure and goes on, so that one run reports every fault it finds."""
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)
    return condition


def finish():
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        sys.exit(1)
    print("all checks passed")


def pump(seconds=0.0):
    """Lets the events that have arrived reach their listeners."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_until(condition, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        if condition():
            return True
        time.sleep(0.05)
    pump()
    return condition()


def application(pid):
    """The program's application object, once its bridge has registered."""
    found = []

    def registered():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                found.append(app)
                return True
        return False

    if not wait_until(registered, 30):
        raise SystemExit("the program never appeared on the accessibility bus")
    return found[0]


def states(node):
    return node.getState()


def showing(node):
    state = states(node)
    return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def descendants(node, into=lambda node: True):
    """Every node below `node`, depth first; `into` decides whether to look below a node."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if into(child):
            yield from descendants(child, into)


def find(node, role, name=None, into=lambda node: True):
    for child in descendants(node, into):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def describe(node):
    return f"[{node.getRoleName()}] '{node.name}'"


def press(*keys):
    """Keys as xdotool names them, pressed in the window that has the X focus."""
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def click_centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


class Events:
    """The events of the given kinds that arrive from now on, as (kind, source name, detail1)."""

    def __init__(self, *kinds):
        self.seen = []
        self.kinds = kinds
        pyatspi.Registry.registerEventListener(self._note, *kinds)

    def _note(self, event):
        name = event.source.name if event.source is not None else None
        self.seen.append((event.type, name, event.detail1))

    def clear(self):
        pump()
        self.seen.clear()

    def arrived(self, kind, name, detail1=1, seconds=10.0):
        return wait_until(lambda: (kind, name, detail1) in self.seen, seconds)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._note, *self.kinds)
