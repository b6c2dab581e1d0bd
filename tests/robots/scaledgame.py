"""A game window at a display scale as a user at the X server meets it, on Linux and under Wine
alike: its drawn lines read from the screen's pixels and its squares clicked through XTest. The
layout's places are its pixels at 96 dpi (places.py), which the scale multiplies."""
import os
import subprocess
import time

import drawn
import screen
from places import HEADINGS, RESTART, USER_OPENS
from screen import Failure, difference, ink, wait_for

INK = (0, 0, 0)
# How long a framed window under Wine keeps its place before the robot takes it to be where it
# stays, in seconds: there the frame that the program centres is Wine's, not the one the window
# manager draws, so the robot cannot tell the final place from the screen.
SETTLING = 0.3
# The cells in an order that fills the board without a line of three, so that no message comes.
DRAWN_GAME = [0, 1, 2, 4, 3, 5, 7, 6, 8]


def log(text):
    print(text, flush=True)


def check(problem, what):
    if problem:
        raise Failure(f"{what}: {problem}")
    log(f"ok: {what}")


class Run:
    """One start of the program at one scale, its windows known by their X class."""

    def __init__(self, command, scale, program_class, env=None, centred=False):
        """With `centred`, a window is taken to be in place once its frame is centred on the
        screen as the program centres it, else once it has kept its place for a moment."""
        self.scale, self.program_class, self.centred = scale, program_class, centred
        self.input = screen.Input()
        self.screen_size = screen.screenshot().size
        self.program = subprocess.Popen(command, env={**os.environ, **(env or {})})

    def windows(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended with status {self.program.returncode}")
        return screen.windows(self.program_class)

    def in_place(self, window, extents, held):
        """Whether the window is where it stays: a new window is first listed where the program
        maps it, and the program centres it again once it is framed, so a click at its first
        place falls beside it."""
        if not self.centred:
            place = (window.x, window.y, window.width, window.height)
            if held.get("place") != place:
                held.update(place=place, since=time.monotonic())
            return time.monotonic() - held["since"] >= SETTLING
        left, right, top, bottom = extents
        frame = (window.width + left + right, window.height + top + bottom)
        # As the program centres it, in whole logical pixels, which the scale multiplies.
        corner = [max(0, (screen_side - side) // 2) for screen_side, side in zip(self.screen_size, frame)]
        slack = 2 * self.scale
        return abs(window.x - left - corner[0]) <= slack and abs(window.y - top - corner[1]) <= slack

    def window(self, test, what, timeout, placed=True, focused=True):
        """The window once the window manager has framed it, it holds the input focus, as the X
        server reports them, and, unless not `placed` is asked for, it is in place; without
        `focused`, whether it has the focus is not asked."""
        held = {}

        def settled():
            window = next((w for w in self.windows() if test(w)), None)
            extents = window and screen.frame_extents(window)
            if not extents or placed and not self.in_place(window, extents, held):
                return None
            return window if not focused or self.input.focused_in(int(window.id, 16)) else None
        return wait_for(settled, what, timeout)

    def titled(self, title, other_than=None, timeout=screen.TIMEOUT, placed=True, focused=True):
        return self.window(lambda w: w.title == title and w.id != other_than, f'a window titled "{title}"', timeout,
                           placed, focused)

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

    def save(self, window, path):
        """A picture of the window with the frame the window manager gives it."""
        left, right, top, bottom = screen.frame_extents(window) or (0, 0, 0, 0)
        box = (window.x - left, window.y - top, window.x + window.width + right, window.y + window.height + bottom)
        self.steady().crop(box).save(path)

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
        wait_for(all_drawn, f"the six lines of {name}")
    except Failure:
        missing = [row[0] for row in drawn.GAME_LINES if row[0] not in lines]
        raise Failure(f"{name} at {run.scale}: no {', '.join(missing)} among {lines}") from None
    for row in drawn.GAME_LINES:
        check(drawn.misplaced(lines[row[0]], row, run.scale, origin), f"{name} at {run.scale}: {lines[row[0]]}")
    return lines


def marked(lines, image=None):
    """The squares in which anything but the button face shows."""
    image = image or screen.screenshot()
    face = image.getpixel((lines["Line3"].start + 1, lines["Line1"].start + 1))
    found = []
    for i, square in enumerate(drawn.squares(lines)):
        left, top, right, bottom = drawn.inside(square, lines, 1)
        if any(image.getpixel((x, y)) != face for y in range(top, bottom) for x in range(left, right)):
            found.append(i)
    return found


def click_square(run, lines, cell):
    """A click near the far corner of the square, off the cell's label, where only the square
    that the cell's click area spans can take it."""
    _, _, right, bottom = drawn.squares(lines)[cell]
    inset = max(2, round(2 * run.scale))
    run.input.click(right - inset, bottom - inset)


def clicks_mark_their_squares(run, lines):
    """In the two-player window a click in each square marks that square."""
    wait_for(lambda: marked(lines) == [], "an empty board")
    done = []
    for cell in DRAWN_GAME:
        click_square(run, lines, cell)
        done.append(cell)
        wait_for(lambda: marked(lines) == sorted(done), f"at {run.scale} the click in square {cell + 1} to mark it")
    log(f"ok: at {run.scale} a click in each square marked that square")


def mark_in(image, lines, cell, origin, scale):
    """"X" or "O": which heading the ink in the square is the more like."""
    drawn_ink = ink(image.crop(drawn.inside(drawn.squares(lines)[cell], lines, 1)))
    headings = {mark: ink(image.crop(drawn.scaled_box(box, scale, origin))) for mark, box in HEADINGS.items()}
    return min(headings, key=lambda mark: difference(drawn_ink, headings[mark]))


def clicks_play_against_the_computer(run, lines, origin):
    """In the computer window, with the user opening each new game, a click in each square puts
    the user's circle there, and the computer answers in another square."""
    run.click(origin, USER_OPENS)
    for cell in range(9):
        run.click(origin, RESTART)
        wait_for(lambda: marked(lines) == [], f"at {run.scale} a new, empty board")
        click_square(run, lines, cell)
        answered = []

        def both_played():
            answered[:] = [screen.screenshot()]
            return len(marked(lines, answered[0])) == 2
        wait_for(both_played, f"at {run.scale} the user's mark and the computer's answer")
        image = answered[0]
        squares = marked(lines, image)
        marks = {square: mark_in(image, lines, square, origin, run.scale) for square in squares}
        check(None if marks.get(cell) == "O" and sorted(marks.values()) == ["O", "X"] else f"the marks are {marks}",
              f"at {run.scale} the click in square {cell + 1} played the circle there")
