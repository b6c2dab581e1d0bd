"""Plays the Windows program under Wine as a screen reader meets it: through the UI Automation
elements that the program gives and the events that it raises, read from inside its process by
the probe that uiainject loads into it (uiaprobe.cpp says how and why). It reads the mode
window, both game windows, a win's message box and the about window, and plays the cells by
their Invoke pattern, as a screen reader's user does.
Usage: uia.py INJECT PROBE -- COMMAND...
COMMAND starts the program; INJECT and PROBE are uiainject.exe and uiaprobe.dll, run with wine."""
import json
import re
import select
import subprocess
import sys

import screen
from xtest import TIMEOUT, Failure, XTest, wait_for

BUTTON, CHECK_BOX, RADIO_BUTTON, TEXT = 50000, 50002, 50013, 50020
MENU_BAR, CUSTOM, GROUP, WINDOW, SEPARATOR = 50010, 50025, 50026, 50032, 50038
# Elements that a screen reader names by their control type, or passes over unnamed, as it
# does a group: the menu bar, the lines, the message box's row of buttons.
SELF_NAMED = {MENU_BAR, SEPARATOR, GROUP}
FOCUS_CHANGED = 20005
VALUE_PROPERTY = 30045
CELLS = [f"Fila {i // 3 + 1}, columna {i % 3 + 1}" for i in range(9)]
MODE_TITLE, GAME_TITLE, BOX_TITLE, ABOUT_TITLE = "Bolmira Quenvex", "Bolmira!!!", "Bolmira", "Acerca del autor"
PROGRAM_CLASS = "bolmira.exe"


def log(text):
    print(text, flush=True)


class Probe:
    """The probe in the running program, asked one request at a time."""

    def __init__(self, inject, probe, program):
        self.program = program
        self.process = subprocess.Popen(["wine", inject, probe, MODE_TITLE], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)

    def ask(self, request):
        if self.program.poll() is not None:
            raise Failure(f"the program ended with status {self.program.returncode}")
        self.process.stdin.write(f"{request}\n".encode())
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], TIMEOUT)
        line = self.process.stdout.readline() if ready else b""
        if not line:
            raise Failure(f'the probe gave no answer to "{request}" (status {self.process.poll()})')
        return json.loads(line)

    def windows(self):
        return self.ask("windows")

    def tree(self, window):
        return self.ask(f"tree {window}")

    def invoke(self, window, name):
        if not self.ask(f"invoke {window} {name}")["invoked"]:
            raise Failure(f'"{name}" could not be invoked')

    def events(self):
        return self.ask("events")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=TIMEOUT)


def window(probe, title, besides=()):
    """Waits for a shown window titled `title` that is none of `besides`; returns its handle."""
    def shown():
        return next((w["hwnd"] for w in probe.windows() if w["title"] == title and w["hwnd"] not in besides), None)
    return wait_for(shown, f'a window titled "{title}"')


def gone(probe, handle):
    wait_for(lambda: all(w["hwnd"] != handle for w in probe.windows()), f"window {handle} to close")


def brief(tree):
    """The tree as a failure shows it: each element's name and control type."""
    return [(e["name"], e["type"]) for e in tree]


def named(tree, name, control_type=None):
    """The elements of `tree` named `name` (of `control_type`, if given)."""
    return [e for e in tree if e["name"] == name and control_type in (None, e["type"])]


def one(tree, name, control_type):
    found = named(tree, name, control_type)
    if len(found) != 1:
        raise Failure(f'{len(found)} elements named "{name}" of type {control_type}: {brief(tree)}')
    return found[0]


def walkable(tree):
    """A screen reader that walks the window meets no element it cannot name: no element of the
    Custom type, and none without a name that a screen reader would stop at."""
    for element in tree:
        if element["type"] == CUSTOM or (not element["name"] and element["type"] not in SELF_NAMED):
            raise Failure(f"a screen reader walking the window meets {element}")


def spoken(event, text):
    """Whether `event` tells a screen reader `text`, from an element that it knows. Windows 10
    and 11 get a notification event; Wine 8.0 has no UiaRaiseNotificationEvent, where Qt sends
    the text as the element's new value instead, a property change that carries the same text."""
    kind = event["kind"]
    told = kind == "notification" or (kind == "property" and event["id"] == VALUE_PROPERTY)
    return told and event.get("value") == text and event["type"] != CUSTOM and bool(event["name"])


def heard(probe, text, since):
    """Waits for an event after the first `since` that tells `text`; returns where it lies."""
    def told():
        events = probe.events()
        return next((i + 1 for i in range(since, len(events)) if spoken(events[i], text)), None)
    try:
        at = wait_for(told, f'an event telling "{text}"')
    except Failure as failure:
        raise Failure(f"{failure}; raised instead: {probe.events()[since:]}") from None
    log(f"raised: {probe.events()[at - 1]}")
    return at


def events_count(probe):
    return len(probe.events())


def read_mode_window(probe):
    mode = window(probe, MODE_TITLE)
    tree = probe.tree(mode)
    one(tree, MODE_TITLE, WINDOW)
    one(tree, "Bienvenido al Bolmira Quenvex. Escoja el modo en que desea jugar:", TEXT)
    for name in ("Uno contra uno", "Vs la máquina", "Salir"):
        one(tree, name, BUTTON)
    walkable(tree)
    return mode


def read_game_window(probe, game, switch):
    """The board's group named "Tablero" holds the nine cells, buttons that can be invoked."""
    tree = probe.tree(game)
    board = one(tree, "Tablero", GROUP)
    for name in CELLS:
        cell = one(tree, f"{name}: vacía", BUTTON)
        if cell["depth"] != board["depth"] + 1 or not cell["invoke"]:
            raise Failure(f"{cell} is not a cell of the board {board} that can be invoked")
    for name in ("Puntos de la cruz: 0", "Puntos del círculo: 0"):
        one(tree, name, TEXT)
    for name in ("Jugar de nuevo", switch):
        one(tree, name, BUTTON)
    walkable(tree)
    return tree


def play(probe, game, cell, mark):
    """Plays cell `cell` by its Invoke pattern; the new mark is in the tree and an event tells it."""
    since = events_count(probe)
    probe.invoke(game, f"{CELLS[cell]}: vacía")
    told = f"{CELLS[cell]}: {mark}"
    heard(probe, told, since)
    wait_for(lambda: named(probe.tree(game), told, BUTTON), f'the cell named "{told}"')
    tree = probe.tree(game)
    # The text is told once, by the cell, not by an element of its own that carries it.
    if len(named(tree, told)) != 1:
        raise Failure(f'{len(named(tree, told))} elements are named "{told}": {brief(tree)}')
    walkable(tree)


def message_box(probe, text, since):
    """The box opens as a dialog window that holds its text, and the focus moves into it: a
    screen reader then reads the new window's name and, as it is a dialog, its text. Qt raises
    no window-opened event for a message box; Windows' own tells of the new window. Returns it."""
    box = window(probe, BOX_TITLE)
    tree = probe.tree(box)
    frame = one(tree, BOX_TITLE, WINDOW)
    if not frame["dialog"]:
        raise Failure(f"the message box is no dialog: {frame}")
    one(tree, text, TEXT)
    one(tree, "OK", BUTTON)
    walkable(tree)

    def focused():
        return any(e["kind"] == "event" and e["id"] == FOCUS_CHANGED and e["name"] == "OK"
                   for e in probe.events()[since:])
    wait_for(focused, "the focus on the message box's button")
    return box


def two_player_game(probe, mode):
    probe.invoke(mode, "Uno contra uno")
    game = window(probe, GAME_TITLE)
    read_game_window(probe, game, "Vs Máquina")
    for cell, mark in [(0, "X"), (4, "O"), (3, "X"), (8, "O")]:
        play(probe, game, cell, mark)
    since = events_count(probe)
    probe.invoke(game, f"{CELLS[6]}: vacía")
    heard(probe, f"{CELLS[6]}: X", since)
    box = message_box(probe, "La cruz gana!!!", since)
    since = events_count(probe)
    probe.invoke(box, "OK")
    gone(probe, box)
    heard(probe, "Puntos de la cruz: 1", since)
    one(probe.tree(game), "Puntos de la cruz: 1", TEXT)
    return game


def computer_reply(probe, since):
    """Waits for an event telling the computer's "X"; returns its cell and where it lies."""
    def replied():
        events = probe.events()
        for i in range(since, len(events)):
            for cell, name in enumerate(CELLS):
                if spoken(events[i], f"{name}: X"):
                    return cell, i + 1
        return None
    cell, at = wait_for(replied, "an event telling the computer's reply")
    log(f"raised: {probe.events()[at - 1]}")
    return cell, at


def computer_game(probe, two_player):
    since = events_count(probe)
    probe.invoke(two_player, "Vs Máquina")
    game = window(probe, GAME_TITLE, besides=[two_player])
    first, since = computer_reply(probe, since)
    tree = probe.tree(game)
    for name in ("Dificultad baja", "Dificultad media", "Dificultad alta"):
        one(tree, name, RADIO_BUTTON)
    one(tree, "Empieza el usuario", CHECK_BOX)
    one(tree, "Tablero", GROUP)
    walkable(tree)
    cell = next(i for i in range(9) if i != first)
    play(probe, game, cell, "O")
    computer_reply(probe, since)


def about_window(probe):
    """F1, pressed once the X server gives the game window the input focus, opens the about
    window, whose texts are in its tree."""
    keyboard = XTest()
    shown = wait_for(lambda: [w for w in screen.windows(PROGRAM_CLASS) if w.title == GAME_TITLE],
                     "the game window on the X display")
    wait_for(lambda: keyboard.press_in(int(shown[0].id, 16), "F1"), "the game window to hold the input focus")
    about = window(probe, ABOUT_TITLE)
    tree = probe.tree(about)
    one(tree, ABOUT_TITLE, WINDOW)
    for name in ("Quenvex Bolmira", "Advertencia: copia prohibida sin permiso."):
        one(tree, name, TEXT)
    if not [e for e in tree if e["type"] == TEXT and re.fullmatch(r"Versión \d+\.\d+", e["name"])]:
        raise Failure(f"the about window tells no version: {brief(tree)}")
    one(tree, "OK", BUTTON)
    walkable(tree)
    probe.invoke(about, "OK")
    gone(probe, about)


def main(inject, probe_library, command):
    program = subprocess.Popen(command)
    probe = Probe(inject, probe_library, program)
    try:
        mode = read_mode_window(probe)
        two_player = two_player_game(probe, mode)
        computer_game(probe, two_player)
        about_window(probe)
        probe.close()
    except Failure as failure:
        log(f"FAIL: {failure}")
        return 1
    finally:
        for process in (probe.process, program):
            if process.poll() is None:
                process.kill()
                process.wait()
    log("PASS")
    return 0


if __name__ == "__main__":
    separator = sys.argv.index("--")
    sys.exit(main(*sys.argv[1:separator], sys.argv[separator + 1:]))
