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

    def click(self, x, y, pause=0.05):
        """Moves the pointer to (x, y) on the screen and clicks the left button there."""
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XFlush(self.display)
        for down in (True, False):
            time.sleep(pause)
            self.xtst.XTestFakeButtonEvent(self.display, 1, down, 0)
            self.x11.XFlush(self.display)
        time.sleep(pause)
