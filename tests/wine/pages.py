"""The installer's and the uninstaller's pages as a user at the X display meets them under Wine:
each page found by the title a reader of the screen finds on it, photographed, read, and left
with the key a user presses there."""
import os
import subprocess

from PIL import Image

import screen
from screen import Failure, wait_for

# The stock pictures of NSIS that a page shows unless the installer brings its own, each with
# the colour that most of its pixels have, and the colour of the game's own pictures.
STOCK_PICTURES = {
    "the disc of NSIS's page header": ("/usr/share/nsis/Contrib/Graphics/Header/nsis.bmp", (115, 141, 211)),
    "the computer of NSIS's first and last pages": ("/usr/share/nsis/Contrib/Graphics/Wizard/win.bmp", (0, 0, 128)),
}
GAMES_SCREEN = (0, 128, 128)


def titled(title):
    """The viewable top-level window whose title is `title`, of any program; None if there is none.
    The pages after an installer's first add a blank to its title."""
    # Titles beyond ASCII come as UTF-8 in a UTF-8 locale only.
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          env=dict(os.environ, LC_ALL="C.UTF-8")).stdout
    for line in tree.splitlines():
        match = screen.TREE_LINE.search(line)
        if match and (match.group(2) or "").strip() == title:
            wid, _, _, width, height, x, y = match.groups()
            state = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
            if "IsViewable" in state:
                return screen.Window(wid, title, int(x), int(y), int(width), int(height))
    return None


def picture(window):
    return screen.screenshot().crop((window.x, window.y, window.x + window.width, window.y + window.height))


def pixels_near(image, colour, distance=24):
    """How many pixels of the image are within `distance` of the colour in each channel."""
    return sum(count for count, pixel in image.getcolors(image.width * image.height)
               if all(abs(a - b) <= distance for a, b in zip(pixel, colour)))


class Pages:
    """Walks the pages of wizards, saving each page's picture as PREFIX-NUMBER-NAME.png in
    `shots`, numbered in the order they are met."""

    def __init__(self, shots, prefix, keys):
        self.shots, self.prefix, self.keys = shots, prefix, keys
        self.number = 0

    def page(self, title, name, heading, timeout=screen.TIMEOUT, pictures=True):
        """Waits for the page of the window titled `title` whose text holds `heading`, and unless
        `pictures` is off for the pictures on it to be the game's, saves its picture and returns
        its text. Each look takes the window where it is then, as it may still be moving into
        its place, and Wine may paint a page's pictures a moment after its text."""
        wait_for(lambda: titled(title), f'the window "{title}"', timeout)
        found = {}

        def look():
            window = titled(title)
            found["image"] = picture(window) if window else None
            return found["image"]

        def shown():
            image = look()
            found["text"] = screen.read_text(image, scale=2) if image else ""
            return screen.contains(found["text"], heading)
        try:
            wait_for(shown, f'the page "{heading}"', timeout, interval=0.2)
        except Failure as failure:
            raise Failure(f"{failure}; the window reads {found.get('text')!r}") from None
        if pictures:
            def right():
                image = look()
                found["problem"] = pictures_problem(name, image) if image else f"the page {name} went away"
                return not found["problem"]
            try:
                wait_for(right, f"the game's pictures on the page {name}", timeout, interval=0.2)
            except Failure:
                raise Failure(found["problem"]) from None
            print(f"ok: the page {name} shows the game's picture, and none of NSIS's", flush=True)
        self.number += 1
        path = os.path.join(self.shots, f"{self.prefix}-{self.number}-{name}.png")
        found["image"].save(path)
        print(f'ok: the page {name} reads "{heading}" ({path})', flush=True)
        return found["text"]

    def press(self, *keys):
        self.keys.press(*keys)


def pictures_problem(name, image):
    """What is wrong with the pictures on the page: a stock picture of NSIS on it, or none of
    the game's own in its header or beside it; None when nothing is."""
    for what, (path, colour) in STOCK_PICTURES.items():
        stock = pixels_near(Image.open(path).convert("RGB"), colour)
        shown = pixels_near(image, colour)
        if shown * 10 > stock:
            return f"the page {name} shows {what}: {shown} pixels of its colour {colour}"
    if pixels_near(image, GAMES_SCREEN, 8) < 200:
        return f"the page {name} shows no picture of the game"
    return None
