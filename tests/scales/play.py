"""The real program at each display scale, as a user at the X server meets it: started with Qt's
scale factor, its windows read only from their pixels and clicked through XTest. At every scale
each drawn line of both game windows and the about window's separator is at its scaled place and
at least one device pixel wide, and a click in each of the board's squares marks that square.
Usage: play.py SCREENSHOT_DIR PROGRAM [SCALE...]   (all of 1, 1.25, 1.5, 1.75 and 2 by default)
       play.py --title-bar-on-screen PROGRAM SCALE  (the computer window's title bar on the screen)"""
import os
import subprocess
import sys

import drawn
import screen
from screen import Failure, wait_for

PROGRAM_CLASS = "com.quenvex.Bolmira"
SCALES = [1, 1.25, 1.5, 1.75, 2]
# The scales whose pictures go to the screenshot folder.
PICTURED = {1: "100", 1.25: "125", 1.5: "150"}
INK = (0, 0, 0)
# Client-area pixels at 96 dpi (twips / 15).
TWO_PLAYER_CLIENT = (312, 226)
VERSUS_CLIENT = (319, 256)
MODE_TWO_PLAYER = (52, 156)
MODE_VERSUS = (156, 156)
SWITCH_WINDOW = (188, 8)
# The cells in an order that fills the board without a line of three, so that no message comes.
DRAWN_GAME = [0, 1, 2, 4, 3, 5, 7, 6, 8]


def log(text):
    print(text, flush=True)


def check(problem, what):
    if problem:
        raise Failure(f"{what}: {problem}")
    log(f"ok: {what}")


class Run:
    """One start of the program at one scale."""

    def __init__(self, program, scale):
        self.scale = scale
        self.input = screen.Input()
        self.program = subprocess.Popen([program], env={**os.environ, "QT_SCALE_FACTOR": str(scale)})

    def windows(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended with status {self.program.returncode}")
        return screen.windows(PROGRAM_CLASS)

    def window(self, test, what):
        return wait_for(lambda: next((w for w in self.windows() if test(w)), None), what)

    def titled(self, title, other_than=None):
        return self.window(lambda w: w.title == title and w.id != other_than, f'a window titled "{title}"')

    def gone(self, window):
        wait_for(lambda: all(w.id != window.id for w in self.windows()), f"{window} to close")

    def client(self, window, size):
        """The client area's top-left corner in the screen's pixels: the menu bar lies above it."""
        return window.x, window.y + window.height - size[1] * self.scale

    def click(self, origin, point):
        self.input.click(round(origin[0] + point[0] * self.scale), round(origin[1] + point[1] * self.scale))

    def steady(self):
        """The screen once two pictures in a row show the same."""
        pictures = [screen.screenshot()]

        def same():
            pictures.append(screen.screenshot())
            return pictures[-2].tobytes() == pictures[-1].tobytes()
        wait_for(same, "the screen to settle")
        return pictures[-1]

    def save(self, window, shots, name):
        if self.scale in PICTURED:
            left, right, top, bottom = screen.frame_extents(window) or (0, 0, 0, 0)
            box = (window.x - left, window.y - top, window.x + window.width + right, window.y + window.height + bottom)
            self.steady().crop(box).save(os.path.join(shots, f"{name}-{PICTURED[self.scale]}.png"))

    def stop(self):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()


def game_lines(run, origin, name):
    """Every line of the game window at its scaled place; gives them by name."""
    lines = {}

    def all_drawn():
        lines.clear()
        lines.update(drawn.game_lines(screen.screenshot(), run.scale, origin, INK))
        return len(lines) == len(drawn.GAME_LINES)
    try:
        wait_for(all_drawn, f"the six lines of {name}", timeout=10)
    except Failure:
        missing = [spec[0] for spec in drawn.GAME_LINES if spec[0] not in lines]
        raise Failure(f"{name} at {run.scale}: no {', '.join(missing)} among {lines}") from None
    for spec in drawn.GAME_LINES:
        check(drawn.misplaced(lines[spec[0]], spec, run.scale, origin), f"{name} at {run.scale}: {lines[spec[0]]}")
    return lines


def marked(run, lines):
    """The squares in which anything but the button face shows."""
    image = screen.screenshot()
    face = image.getpixel((lines["Line3"].start + 1, lines["Line1"].start + 1))
    found = []
    for i, square in enumerate(drawn.squares(lines)):
        left, top, right, bottom = drawn.inside(square, lines, 1)
        if any(image.getpixel((x, y)) != face for y in range(top, bottom) for x in range(left, right)):
            found.append(i)
    return found


def clicks_mark_their_squares(run, lines):
    """A click near the far corner of each square, off the cell's label, marks that square."""
    squares = drawn.squares(lines)
    inset = max(2, round(2 * run.scale))
    wait_for(lambda: marked(run, lines) == [], "an empty board")
    done = []
    for cell in DRAWN_GAME:
        _, _, right, bottom = squares[cell]
        run.input.click(right - inset, bottom - inset)
        done.append(cell)
        wait_for(lambda: marked(run, lines) == sorted(done), f"at {run.scale} the click in square {cell + 1} to mark it")
    log(f"ok: at {run.scale} a click in each square marked that square")


def at_scale(program, scale, shots):
    run = Run(program, scale)
    try:
        mode = run.titled("Bolmira Quenvex")
        run.click((mode.x, mode.y), MODE_TWO_PLAYER)
        two = run.titled("Bolmira!!!")
        origin = run.client(two, TWO_PLAYER_CLIENT)
        lines = game_lines(run, origin, "frmUnoVsUno")
        clicks_mark_their_squares(run, lines)
        run.save(two, shots, "linux-frmUnoVsUno")

        run.click(origin, SWITCH_WINDOW)
        versus = run.titled("Bolmira!!!", other_than=two.id)
        game_lines(run, run.client(versus, VERSUS_CLIENT), "frmVSMaquina")
        run.save(versus, shots, "linux-frmVSMaquina")

        run.input.press("F1")
        about = run.titled("Acerca del autor")
        check(wait_or_problem(lambda: drawn.separator(screen.screenshot(), scale, (about.x, about.y))),
              f"frmAbout at {scale}: the separator")
    finally:
        run.stop()


def wait_or_problem(problem, timeout=10):
    """None once `problem` gives none within `timeout` seconds, else its last answer."""
    last = []

    def solved():
        last[:] = [problem()]
        return last[0] is None
    try:
        wait_for(solved, "the pixels to show it", timeout=timeout)
    except Failure:
        return last[0]
    return None


def title_bar_on_screen(program, scale):
    """On a screen smaller than the computer window at `scale`, the window's frame starts on it."""
    run = Run(program, scale)
    try:
        mode = run.titled("Bolmira Quenvex")
        run.click((mode.x, mode.y), MODE_VERSUS)
        versus = run.titled("Bolmira!!!")

        def frame_off_screen():
            extents = screen.frame_extents(versus)
            shown = next((w for w in run.windows() if w.id == versus.id), None)
            if not extents or not shown:
                return "the window is not framed yet"
            left, top = shown.x - extents[0], shown.y - extents[2]
            return None if left >= 0 and top >= 0 else f"its frame starts at {left}, {top}"
        check(wait_or_problem(frame_off_screen), f"at {scale} the computer window's title bar is on the screen")
    finally:
        run.stop()


def main():
    try:
        if sys.argv[1] == "--title-bar-on-screen":
            title_bar_on_screen(sys.argv[2], float(sys.argv[3]))
        else:
            shots, program = sys.argv[1:3]
            os.makedirs(shots, exist_ok=True)
            for scale in [float(s) for s in sys.argv[3:]] or SCALES:
                at_scale(program, scale, shots)
    except Failure as failure:
        if len(sys.argv) > 1 and sys.argv[1] != "--title-bar-on-screen":
            screen.screenshot().save(os.path.join(sys.argv[1], "failure.png"))
        log(f"FAIL: {failure}")
        return 1
    log("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
