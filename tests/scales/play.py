"""The real program at each display scale, as a user at the X server meets it: started with Qt's
scale factor, its windows read only from their pixels and clicked through XTest. At every scale
each drawn line of both game windows and the about window's separator is at its scaled place and
as many device pixels wide as every other line at that scale, and a click in each of the board's
squares marks that square.
Usage: play.py SCREENSHOT_DIR PROGRAM [SCALE...]   (all of SCALES by default)
       play.py --title-bar-on-screen PROGRAM SCALE  (the computer window's title bar on the screen)"""
import os
import sys

import drawn
import screen
from places import MODE_TWO_PLAYER, MODE_VERSUS, SWITCH_WINDOW, TWO_PLAYER_CLIENT, VERSUS_CLIENT
from scaledgame import Run, check, clicks_mark_their_squares, game_lines, log
from screen import Failure, wait_for

PROGRAM_CLASS = "com.quenvex.Bolmira"
SCALES = [1, 1.25, 1.33, 1.5, 1.75, 2]
# The scales whose pictures go to the screenshot folder.
PICTURED = {1: "100", 1.25: "125", 1.5: "150"}
FAILURE = "failure.png"


def started(program, scale):
    return Run([program], scale, PROGRAM_CLASS, {"QT_SCALE_FACTOR": str(scale)}, centred=True)


def save(run, window, shots, name):
    if run.scale in PICTURED:
        run.save(window, os.path.join(shots, f"{name}-{PICTURED[run.scale]}.png"))


def at_scale(program, scale, shots):
    run = started(program, scale)
    try:
        mode = run.titled("Bolmira Quenvex")
        run.click((mode.x, mode.y), MODE_TWO_PLAYER)
        two = run.titled("Bolmira!!!")
        origin = run.client(two, TWO_PLAYER_CLIENT)
        lines = game_lines(run, origin, "frmUnoVsUno")
        clicks_mark_their_squares(run, lines)
        save(run, two, shots, "linux-frmUnoVsUno")

        run.click(origin, SWITCH_WINDOW)
        versus = run.titled("Bolmira!!!", other_than=two.id)
        game_lines(run, run.client(versus, VERSUS_CLIENT), "frmVSMaquina")
        save(run, versus, shots, "linux-frmVSMaquina")

        run.input.press("F1")
        about = run.titled("Acerca del autor")
        check(wait_or_problem(lambda: drawn.separator(screen.screenshot(), scale, (about.x, about.y))),
              f"frmAbout at {scale}: the separator")
    except Failure:
        screen.screenshot().save(os.path.join(shots, FAILURE))
        raise
    finally:
        run.stop()


def wait_or_problem(problem, timeout=screen.TIMEOUT):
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
    run = started(program, scale)
    try:
        mode = run.titled("Bolmira Quenvex")
        run.click((mode.x, mode.y), MODE_VERSUS)
        # Where the window lies is what is checked here.
        versus = run.titled("Bolmira!!!", placed=False)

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
            # A failure's picture from an earlier run would tell of a fault this run does not have.
            if os.path.exists(os.path.join(shots, FAILURE)):
                os.remove(os.path.join(shots, FAILURE))
            for scale in [float(s) for s in sys.argv[3:]] or SCALES:
                at_scale(program, scale, shots)
    except Failure as failure:
        log(f"FAIL: {failure}")
        return 1
    log("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
