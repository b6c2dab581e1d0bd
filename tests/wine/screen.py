"""What a user at the X display has of a program under Wine: its windows as the X server lists
them, their pixels and the text a reader of the screen finds in them, and a mouse and a
keyboard that reach the server through XTest."""
import difflib
import io
import re
import subprocess
import tempfile
import time
import unicodedata

from PIL import Image, ImageDraw, ImageFont

from xtest import TIMEOUT, Failure, XTest, wait_for  # noqa: F401

TREE_LINE = re.compile(
    r'(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((.*)\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)')


class Window:
    def __init__(self, wid, title, x, y, width, height):
        self.id, self.title = wid, title
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f'window "{self.title}" {self.width}x{self.height}+{self.x}+{self.y}'


def windows(program_class):
    """The viewable windows of the program whose X class is `program_class`, top-level or framed."""
    # A window that goes away while the tree is listed fails the listing; it is asked again.
    tree = wait_for(lambda: (lambda run: run.returncode == 0 and run.stdout)(
        subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True)), "a list of the windows")
    found = []
    for line in tree.splitlines():
        match = TREE_LINE.search(line)
        if not match or f'"{program_class}"' not in match.group(3):
            continue
        wid, title, _, width, height, x, y = match.groups()
        state = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        if "IsViewable" in state:
            found.append(Window(wid, title or "", int(x), int(y), int(width), int(height)))
    return found


def frame_extents(window):
    """The frame the window manager draws around the window: left, right, top, bottom."""
    out = subprocess.run(["xprop", "-id", window.id, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    numbers = re.findall(r"\d+", out.split("=", 1)[-1]) if "=" in out else []
    return tuple(int(n) for n in numbers) if len(numbers) == 4 else None


def property_text(window, name):
    """What xprop says of the window's property `name`, after its "=" or ":"; None when unset."""
    out = subprocess.run(["xprop", "-id", window.id, name], capture_output=True, text=True).stdout
    if "not found" in out or "no such atom" in out:
        return None
    return re.split(r"[=:]", out, 1)[1].strip() if re.search(r"[=:]", out) else None


# The bits of _MOTIF_WM_HINTS, as Wine sets them from a window's Windows styles.
MOTIF_FUNCTIONS, MOTIF_DECORATIONS = 1, 2
MOTIF_FUNCTION_RESIZE, MOTIF_FUNCTION_MINIMIZE, MOTIF_FUNCTION_MAXIMIZE, MOTIF_FUNCTION_CLOSE = 0x2, 0x8, 0x10, 0x20
MOTIF_DECORATION_RESIZE_HANDLE, MOTIF_DECORATION_TITLE = 0x4, 0x8


def motif_hints(window):
    """The functions and the decorations the window asks of the window manager, as two numbers;
    None for either that it leaves to the window manager."""
    text = property_text(window, "_MOTIF_WM_HINTS")
    if text is None:
        return None, None
    flags, functions, decorations = (int(n, 16) for n in text.replace(" ", "").split(",")[:3])
    return (functions if flags & MOTIF_FUNCTIONS else None, decorations if flags & MOTIF_DECORATIONS else None)


def atoms(window, name):
    """The atoms' names in the window's property `name`; none when it is unset."""
    text = property_text(window, name) or ""
    return {atom.strip() for atom in text.split(",") if atom.strip()}


def net_wm_state(window):
    return atoms(window, "_NET_WM_STATE")


def transient_for(window):
    """The X window the window is transient for, as xwininfo writes ids, or None."""
    text = property_text(window, "WM_TRANSIENT_FOR")
    match = re.search(r"0x[0-9a-f]+", text or "")
    return hex(int(match.group(0), 16)) if match else None


def override_redirect(window):
    """Whether the window bypasses the window manager, and so any task bar."""
    out = subprocess.run(["xwininfo", "-id", window.id], capture_output=True, text=True).stdout
    return "Override Redirect State: yes" in out


def screenshot():
    png = subprocess.run(["import", "-silent", "-window", "root", "png:-"], capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


def dark_box(image, threshold=110):
    """The bounding box of the dark pixels (the ink of text and marks), or None."""
    mask = image.convert("L").point(lambda v: 255 if v < threshold else 0)
    return mask.getbbox()


def ink(image):
    """The dark part of an image, cut to its bounding box; None when there is none."""
    box = dark_box(image)
    return image.crop(box).convert("L") if box else None


def difference(a, b):
    """How far apart two inked images are, from 0 (the same) up, after scaling b to a's size."""
    b = b.resize(a.size)
    return sum(abs(p - q) for p, q in zip(a.getdata(), b.getdata())) / (255.0 * a.size[0] * a.size[1])


def face_distances(drawn, text, pixels, faces):
    """How unlike the ink `drawn` each of the font files `faces` (by name) draws `text` at `pixels`."""
    def likeness(file):
        font = ImageFont.truetype(file, pixels)
        image = Image.new("L", (pixels * (len(text) + 2), pixels * 3), 255)
        ImageDraw.Draw(image).text((pixels, pixels), text, font=font, fill=0)
        reference = ink(image)
        # Faces differ in the size of their ink as much as in its shape.
        size = sum(abs(a - b) / a for a, b in zip(drawn.size, reference.size))
        return difference(drawn, reference) + size
    return {name: round(likeness(file), 3) for name, file in faces.items()}


def read_text(image, scale=4, light=False):
    """The text a reader of the screen finds in the image, in Spanish; `light` for light text
    on a dark ground, as on a title bar."""
    if light:
        image = image.convert("L").point(lambda v: 0 if v > 200 else 255)
    big = image.resize((image.width * scale, image.height * scale), Image.LANCZOS)
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        big.save(file.name)
        result = subprocess.run(["tesseract", file.name, "stdout", "-l", "spa", "--psm", "6"],
                                capture_output=True, text=True, check=True)
    return result.stdout


def plain(text):
    """Lower case, accents dropped, blanks folded: the text as a loose comparison wants it."""
    text = unicodedata.normalize("NFKD", text.lower())
    return " ".join("".join(c for c in text if not unicodedata.combining(c)).split())


def contains(read, expected, ratio=0.85):
    """Whether `expected` is in the screen's text, up to a reader's slips in a few letters."""
    read, expected = plain(read), plain(expected)
    size = len(expected)
    return any(difflib.SequenceMatcher(None, read[i:i + size], expected).ratio() >= ratio
               for i in range(max(1, len(read) - size + 1)))


def ends_with(read, expected):
    """Whether the screen's text ends with the last word of `expected`, as a whole line does."""
    return plain(read).endswith(plain(expected).split()[-1])


class Input(XTest):
    """The mouse and the keyboard at the X server, each chord given time to land under Wine."""

    def press(self, *keys):
        super().press(*keys)
        time.sleep(0.05)
