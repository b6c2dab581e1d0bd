"""A keyboard and a screen reader for Bolmira: keys go to the X server through XTest, and
everything the robot knows of the windows it reads over the accessibility bus (AT-SPI)."""
import os
import subprocess

import pyatspi
from gi.repository import GLib

from xtest import TIMEOUT, Failure, XTest, wait_for

NAME_CHANGED = "object:property-change:accessible-name"


def states(accessible):
    return accessible.getState()


def find_all(root, predicate):
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            if predicate(node):
                found.append(node)
            stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
        except GLib.Error:
            continue  # a control that went away while it was read
    return found


def role(accessible):
    return accessible.getRole()


class Robot:
    """Starts the program and follows what the bus says of it."""

    def __init__(self, program):
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, NAME_CHANGED, "focus:", "window:activate")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([program], env=env)
        self.keyboard = XTest()
        self.app = self.wait_for(self._find_app, "the program on the accessibility bus")

    def _heard(self, event):
        try:
            source = event.source.name if event.source else ""
            kind = event.source.getRoleName() if event.source else ""
        except GLib.Error:
            source, kind = "", "control gone"
        data = event.any_data if isinstance(event.any_data, str) else source
        self.events.append((event.type, data))
        if event.type == NAME_CHANGED:
            self.say(f'name changed: "{data}"')
        elif event.type.startswith("focus"):
            self.say(f'focus: {kind} "{source}"')

    @staticmethod
    def say(text):
        print(f"screen reader: {text}", flush=True)

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, condition, what, timeout=TIMEOUT, ending=False):
        """Polls `condition` until it holds and returns its value; the program must not end
        meanwhile, unless `ending`."""
        def read():
            self.pump()
            if self.program.poll() is not None and not ending:
                raise Failure(f"the program ended (status {self.program.returncode}) while waiting for {what}")
            try:
                return condition()
            except GLib.Error:
                return None  # the tree changed under the reader; ask again
        return wait_for(read, what, timeout, interval=0.02)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.program.pid:
                return app
        return None

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def active_window(self):
        for window in self.windows():
            if window is not None and states(window).contains(pyatspi.STATE_ACTIVE):
                return window
        return None

    def focused(self):
        window = self.active_window()
        if window is None:
            return None
        found = find_all(window, lambda a: states(a).contains(pyatspi.STATE_FOCUSED))
        return found[0] if found else None

    def wait_for_focus(self, predicate, what):
        return self.wait_for(lambda: (lambda f: f if f is not None and predicate(f) else None)(self.focused()), what)

    def press(self, *keys):
        self.keyboard.press(*keys)

    def heard_since(self, mark, event_type, data):
        return any(t == event_type and d == data for t, d in self.events[mark:])

    def tab_to(self, predicate, what):
        """Presses Tab until a control that `predicate` accepts has the focus."""
        for _ in range(12):
            focused = self.focused()
            if focused is not None and predicate(focused):
                return focused
            before = focused.name if focused is not None else None
            self.press("Tab")
            self.wait_for(lambda: self.focused() is not None and self.focused().name != before, "the focus to move")
        raise Failure(f"Tab never reached {what}")

    def end(self):
        self.wait_for(lambda: self.program.poll() is not None, "the program's end", ending=True)
        return self.program.returncode

    def kill(self):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()
