"""What every robot of the tests does at the X server: its keys and clicks through XTest, and
its waits, each polled against a timeout."""
import ctypes
import ctypes.util
import time

# Generous, for a loaded machine; every wait polls a condition.
TIMEOUT = 60.0


class Failure(Exception):
    pass


def wait_for(condition, what, timeout=TIMEOUT, interval=0.05):
    """Polls `condition` until it gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"waited {timeout} s in vain for {what}")
        time.sleep(interval)


class XTest:
    """Presses keys by their X keysym names and clicks, as a user at the X server would."""

    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XGrabServer.argtypes = [ctypes.c_void_p]
        self.x11.XUngrabServer.argtypes = [ctypes.c_void_p]
        self.x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong),
                                            ctypes.POINTER(ctypes.c_int)]
        self.x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p),
                                        ctypes.POINTER(ctypes.c_uint)]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("no X display to play on")

    def _send(self, keysym_name, down):
        keysym = self.x11.XStringToKeysym(keysym_name.encode())
        keycode = self.x11.XKeysymToKeycode(self.display, keysym)
        if not keycode:
            raise Failure(f"the keyboard has no key {keysym_name}")
        self.xtst.XTestFakeKeyEvent(self.display, keycode, down, 0)
        self.x11.XFlush(self.display)

    def press(self, *keys, pause=0.0):
        """Presses the keys together, as a chord, and lets them go in reverse order, `pause`
        seconds between one key's press or release and the next, as a typist's hands take."""
        events = [(key, True) for key in keys] + [(key, False) for key in reversed(keys)]
        for number, (key, down) in enumerate(events):
            if number and pause:
                time.sleep(pause)
            self._send(key, down)

    def focused_in(self, window):
        """Whether `window` or a window inside it holds the input focus."""
        focus, revert = ctypes.c_ulong(), ctypes.c_int()
        self.x11.XGetInputFocus(self.display, ctypes.byref(focus), ctypes.byref(revert))
        current = focus.value
        # 0 and 1 are None and PointerRoot, which no window is inside.
        while current > 1:
            if current == window:
                return True
            root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p(), ctypes.c_uint()
            if not self.x11.XQueryTree(self.display, current, ctypes.byref(root), ctypes.byref(parent),
                                       ctypes.byref(children), ctypes.byref(count)):
                return False
            if children:
                self.x11.XFree(children)
            current = parent.value if parent.value != root.value else 0
        return False

    def press_in(self, window, *keys):
        """Presses the keys as press does, only if `window` (an X id) holds the input focus, and
        says whether it did. The server is held meanwhile, so that no other client can move the
        focus between the check and the keys."""
        self.x11.XGrabServer(self.display)
        try:
            focused = self.focused_in(window)
            if focused:
                self.press(*keys)
        finally:
            self.x11.XUngrabServer(self.display)
            self.x11.XSync(self.display, 0)
        return focused

    def click(self, x, y, pause=0.05):
        """Moves the pointer to (x, y) on the screen and clicks the left button there."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XFlush(self.display)
        for down in (True, False):
            time.sleep(pause)
            self.xtst.XTestFakeButtonEvent(self.display, 1, down, 0)
            self.x11.XFlush(self.display)
        time.sleep(pause)
