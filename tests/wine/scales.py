"""The Windows program under Wine at one display resolution and Qt scale factor, as a user at
the X server meets it: each drawn line of both game windows is at its scaled place and at
least one device pixel wide, a click in each square of the two-player window marks it, and a
click in each square of the computer window plays the user's circle there.
Usage: scales.py SCREENSHOT_DIR DPI FACTOR -- COMMAND...   (COMMAND starts the program)"""
import os
import sys

import screen
from places import MODE_TWO_PLAYER, SWITCH_WINDOW, TWO_PLAYER_CLIENT, VERSUS_CLIENT
from scaledgame import Run, clicks_mark_their_squares, clicks_play_against_the_computer, game_lines, log
from screen import Failure

PROGRAM_CLASS = "bolmira.exe"


def both_game_windows(run, shots, setting):
    # On a loaded machine Wine has taken up to a minute for the splash to give way.
    mode = run.titled("Bolmira Quenvex", timeout=3 * screen.TIMEOUT)
    run.click((mode.x, mode.y), MODE_TWO_PLAYER)
    two = run.titled("Bolmira!!!")
    origin = run.client(two, TWO_PLAYER_CLIENT)
    lines = game_lines(run, origin, "frmUnoVsUno")
    clicks_mark_their_squares(run, lines)
    run.save(two, os.path.join(shots, f"wine-frmUnoVsUno-{setting}.png"))

    run.click(origin, SWITCH_WINDOW)
    versus = run.titled("Bolmira!!!", other_than=two.id)
    origin = run.client(versus, VERSUS_CLIENT)
    lines = game_lines(run, origin, "frmVSMaquina")
    clicks_play_against_the_computer(run, lines, origin)
    run.save(versus, os.path.join(shots, f"wine-frmVSMaquina-{setting}.png"))


def main():
    shots, dpi, factor = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    command = sys.argv[sys.argv.index("--") + 1:]
    setting = f"{dpi}dpi" if factor == 1 else f"{dpi}dpi-x{factor:g}"
    run = Run(command, dpi / 96 * factor, PROGRAM_CLASS)
    log(f"at {dpi} dpi and a factor of {factor:g}, a scale of {run.scale}")
    try:
        both_game_windows(run, shots, setting)
    except Failure as failure:
        screen.screenshot().save(os.path.join(shots, f"wine-failure-{setting}.png"))
        log(f"FAIL: at {setting} {failure}")
        return 1
    finally:
        run.stop()
    log(f"PASS at {setting}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
