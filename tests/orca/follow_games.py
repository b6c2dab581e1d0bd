"""Plays Bolmira from the keyboard under the screen reader Orca, as a blind player would, and
judges only by what Orca says, as its debug log records it: the mode window, a two-player
game, a game against the computer with its levels, the about window and the menus. The
menus are then tried in a bare Qt window with the same menus under the same Orca, which
tells the program's own faults from those of Qt and Orca. Keypad keys are Orca's own review
keys in its default layout, so the digits played are the main keyboard's.
Usage: follow_games.py PROGRAM BARE-WINDOW FOLDER (on an X display, inside a D-Bus session,
with HOME and the XDG folders inside FOLDER)."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from circleplayer import cell_name, choose_cell, winner
from xtest import TIMEOUT, Failure, XTest, wait_for

# How long Orca may take to speak of a key that changes nothing it speaks of.
QUIET = 3.0
MENU_TRIES = 10
ESCAPE_TRIES = 3
# Seconds between one key event and the next in a chord, as a typist's hands take.
TYPIST = 0.05
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
WELCOME = "Bienvenido al Bolmira Quenvex. Escoja el modo en que desea jugar:"
# The words Orca adds to the program's texts, in the language it speaks (ORCA_LANGUAGE, English
# unless it says otherwise): its greeting, and the roles and states that AT-SPI names for it.
WORDS = {
    "en": {"on": "Screen reader on.", "push button": "push button", "radio button": "radio button",
           "check box": "check box", "frame": "frame", "dialog": "dialog", "notification": "notification",
           "selected": "selected"},
    "es": {"on": "Lector de pantalla activado.", "push button": "botón de pulsación",
           "radio button": "botón de radio", "check box": "casilla de verificación", "frame": "marco",
           "dialog": "diálogo", "notification": "notificación", "selected": "seleccionado"},
}[os.environ.get("ORCA_LANGUAGE", "en")]
BUTTON, NOTIFICATION = WORDS["push button"], WORDS["notification"]
TAB_ECHO = re.compile(r"^tab ?$")
# What Orca says of a control that takes the focus, and of a control or window.
CONTROLS = ("push button", "radio button", "check box")
CONTROL_FOCUS = re.compile(" ({})\\.?$".format("|".join(WORDS[role] for role in CONTROLS)))
FOCUS = re.compile(" ({})\\.?$".format("|".join(WORDS[role] for role in CONTROLS + ("frame",))))


class Orca:
    """Orca with a speech server of its own, and what it has said so far."""

    def __init__(self, folder):
        here = os.path.dirname(os.path.abspath(__file__))
        socket = os.path.join(folder, "speechd.sock")
        self.log = os.path.join(folder, "orca.log")
        config = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
        self.speech = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0",
                                        "--communication-method", "unix_socket", "--socket-path", socket,
                                        "--config-dir", config, "--log-dir", folder])
        os.environ["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        self.orca = None
        self.reader, self.partial, self.utterances = None, "", []
        self.wait_until(lambda: os.path.exists(socket), "the speech server")
        self.orca = subprocess.Popen([sys.executable, os.path.join(here, "launch_orca.py"), "--debug-file", self.log])
        self.heard = 0
        self.wait_for(WORDS["on"], "Orca to start")

    def spoken(self):
        """Everything Orca has said, read on from where the last reading ended."""
        if self.reader is None and os.path.exists(self.log):
            self.reader = open(self.log, encoding="utf-8", errors="replace")
        if self.reader is not None:
            self.partial += self.reader.read()
            *lines, self.partial = self.partial.split("\n")
            self.utterances += [m.group(1) for m in map(UTTERANCE.search, lines) if m]
        return self.utterances

    def wait_until(self, condition, what, timeout=TIMEOUT):
        def read():
            for process in (self.speech, self.orca):
                if process is not None and process.poll() is not None:
                    raise Failure(f"{process.args[0]} ended (status {process.returncode}) while waiting for {what}")
            return condition()
        return wait_for(read, what, timeout)

    def mark(self):
        """Where what Orca says from now on begins."""
        return len(self.spoken())

    def since(self, mark):
        return self.spoken()[mark:]

    def wait_for(self, pattern, what, since=None, timeout=TIMEOUT):
        """Waits until Orca says something that matches `pattern`, a regular expression or a
        text that the utterance contains, after `since`, by default after the utterance last
        waited for, and returns the match."""
        start = self.heard if since is None else since
        regex = pattern if isinstance(pattern, re.Pattern) else re.compile(re.escape(pattern))

        def heard():
            for offset, utterance in enumerate(self.since(start)):
                match = regex.search(utterance)
                if match:
                    return start + offset + 1, match
            return None
        self.heard, match = self.wait_until(heard, f'Orca to say "{regex.pattern}" ({what})', timeout)
        print(f'Orca said: "{match.string}"', flush=True)
        return match

    def quiet(self):
        """Lets Orca finish speaking of the last key."""
        time.sleep(QUIET)

    def stop(self):
        for process in (self.orca, self.speech):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class Player:
    def __init__(self, orca):
        self.orca = orca
        self.keyboard = XTest()
        self.program = None

    def start(self, command):
        self.program = subprocess.Popen(command)

    def named(self, name):
        """How many of the program's accessible objects the accessibility bus names `name`, in
        all its windows: one behind the window in play, or behind a message, keeps its cells."""
        desktop = pyatspi.Registry.getDesktop(0)
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        app = next((app for app in apps if app is not None and app.get_process_id() == self.program.pid), None)
        return 0 if app is None else len(pyatspi.findAllDescendants(app, lambda node: node.name == name))

    def play(self, key, name):
        """Presses `key` and waits until the program names one more cell `name`, as the
        accessibility bus reads it: the key reached the program, however late a loaded machine
        delivers it, and a silence of Orca after that is a lost announcement, not a lost key."""
        def count():
            try:
                return (self.named(name),)
            except GLib.Error:
                return None  # the tree changed while it was read; read it again
        # Each reading asks the program over the bus: a slower poll leaves it the time to play.
        (before,) = wait_for(count, "a reading of the board", interval=0.2)
        self.press(key)
        wait_for(lambda: (count() or (before,))[0] > before, f'the program to show "{name}"', interval=0.2)
        print(f'The program shows "{name}"', flush=True)

    def press(self, *keys, pause=0.0):
        self.keyboard.press(*keys, pause=pause)

    def key(self, keys, pattern, what, timeout=TIMEOUT):
        """Presses `keys` (a chord) and waits for Orca to say `pattern` of it."""
        since = self.orca.mark()
        self.press(*keys)
        return self.orca.wait_for(pattern, what, since=since, timeout=timeout)

    def escape(self):
        """Presses Escape until Orca echoes it. On a loaded machine the accessibility bus can
        lose a key event on its way to Orca, in a bare Qt window as in the game; Escape again
        only closes what is still open, and in a window with nothing open it does nothing."""
        for attempt in range(1, ESCAPE_TRIES + 1):
            try:
                return self.key(["Escape"], "escape", "the echo of Escape", timeout=TIMEOUT / ESCAPE_TRIES)
            except Failure:
                if attempt == ESCAPE_TRIES:
                    raise
                print(f"Orca did not echo Escape within {TIMEOUT / ESCAPE_TRIES:.0f} s; pressed again", flush=True)

    def tab_to(self, name):
        """Presses Tab until Orca says that the control `name` has the focus; after each Tab it
        waits for Orca to say what took the focus, however long a loaded machine takes. Orca
        echoes the key before the program moves the focus, so only what follows the echo tells
        of this Tab: what Orca says just before it may still be the focus of the last key."""
        for _ in range(14):
            since = self.orca.mark()
            self.press("Tab")
            self.orca.wait_for(TAB_ECHO, "the echo of Tab", since=since)
            echo = self.orca.heard
            self.orca.wait_for(FOCUS, "the focus after Tab", since=echo)
            said = self.orca.spoken()[echo:self.orca.heard]
            if any(utterance.startswith(f"{name} ") for utterance in said):
                return said[-1]
        raise Failure(f'Tab never reached "{name}"')

    def spoken_once(self, text, since):
        """Fails unless Orca said `text` exactly once since `since`."""
        times = sum(utterance.count(text) for utterance in self.orca.since(since))
        if times != 1:
            raise Failure(f'Orca said "{text}" {times} times: {self.orca.since(since)}')

    def message(self, text):
        """Waits for the message box saying `text`, which Orca must say once, closes it with
        Enter and waits for the focus to land on a control, after Orca has named the window it
        is in; returns where what Orca said after Enter begins."""
        since = self.orca.heard
        self.orca.wait_for(text, "the message box")
        self.orca.wait_for(f"OK {BUTTON}", "the message box's button")
        self.orca.quiet()
        self.spoken_once(text, since)
        closed = self.orca.mark()
        self.press("Return")
        self.orca.wait_for(CONTROL_FOCUS, "the focus after the message", since=closed)
        return closed

    def end(self):
        if self.program is None:
            return
        try:
            self.program.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end") from None
        if self.program.returncode != 0:
            raise Failure(f"the program ended with status {self.program.returncode}")
        self.program = None

    def kill(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()


def mode_window(player):
    """The mode window's welcome line is read as the window opens, before any key."""
    orca = player.orca
    orca.wait_for(re.compile(f"^Bolmira Quenvex {WORDS['dialog']} {re.escape(WELCOME)}"), "the mode window opening")
    orca.wait_for(f"Uno contra uno {BUTTON}", "the focus in the mode window")


def move(player, key, index, mark):
    """Plays cell `index` with `key`; once the program shows the mark, Orca must say the cell's
    place and its new mark."""
    since = player.orca.mark()
    player.play(key, cell_name(index, mark))
    player.orca.wait_for(f"{NOTIFICATION} {cell_name(index, mark)}", f"the move on cell {index + 1}", since=since)


def two_player_game(player):
    orca = player.orca
    player.key(["Return"], f"Jugar de nuevo {BUTTON}", "the two-player window")
    player.tab_to("Fila 1, columna 1: vacía")
    move(player, "space", 0, "X")
    player.key(["Right"], f"Fila 1, columna 2: vacía {BUTTON}", "the arrows")
    player.key(["Down"], f"Fila 2, columna 2: vacía {BUTTON}", "the arrows")
    move(player, "Return", 4, "O")
    move(player, "4", 3, "X")
    move(player, "9", 8, "O")
    move(player, "7", 6, "X")
    closed = player.message("La cruz gana!!!")
    orca.wait_for(f"{NOTIFICATION} Puntos de la cruz: 1", "the new score", since=closed)
    player.key(["5"], "5", "a key on a decided game")
    player.message("Presione reiniciar para jugar una nueva partida")




def computer_reply(orca, marks, since):
    """Waits until Orca says where the computer put its "X", wherever the focus is."""
    match = orca.wait_for(re.compile(f"^{NOTIFICATION} Fila ([123]), columna ([123]): X"), "the computer's reply",
                          since=since)
    index = 3 * (int(match.group(1)) - 1) + int(match.group(2)) - 1
    if marks[index]:
        raise Failure(f"the computer played on cell {index + 1}, which holds {marks[index]}")
    marks[index] = "X"


def level_focused(player, keys, level, what):
    """Presses `keys`; Orca must say that the option `level` has the focus and is selected."""
    player.key(keys, re.compile(f"^{re.escape(level)}\\.?$"), what)
    player.orca.wait_for(re.compile(f"^{WORDS['selected']} {WORDS['radio button']}"), f'"{level}" selected')
    following = player.orca.since(player.orca.heard - 2)
    if following[0].rstrip(".") != level:
        raise Failure(f'Orca said {following} of "{level}"')


def levels(player):
    """Tab enters the levels at the one in force, also after the arrows chose another."""
    level_focused(player, ["Tab"], "Dificultad media", "Tab into the levels")
    level_focused(player, ["Down"], "Dificultad alta", "the arrows within the levels")
    player.key(["Shift_L", "Tab"], f"Jugar de nuevo {BUTTON}", "Shift+Tab out of the levels")
    level_focused(player, ["Tab"], "Dificultad alta", "Tab into the levels again")


def versus_game(player):
    orca = player.orca
    since = orca.mark()
    player.tab_to("Vs Máquina")
    player.key(["space"], f"Jugar de nuevo {BUTTON}", "the computer game window")
    marks = [""] * 9
    computer_reply(orca, marks, since)
    levels(player)
    while winner(marks) is None and "" in marks:
        index = choose_cell(marks)
        since = orca.mark()
        move(player, str(index + 1), index, "O")
        marks[index] = "O"
        if winner(marks) is None and "" in marks:
            computer_reply(orca, marks, since)
    if winner(marks):
        closed = player.message({"X": "La cruz gana!!!", "O": "El círculo gana!!!"}[winner(marks)])
        name = {"X": "Puntos de la cruz: 1", "O": "Puntos del círculo: 1"}[winner(marks)]
        orca.wait_for(f"{NOTIFICATION} {name}", "the new score", since=closed)


def about_window(player):
    """The focus comes back to the about window when its message closes."""
    orca = player.orca
    player.key(["F1"], f"Acerca del autor {WORDS['dialog']}", "the about window")
    orca.wait_for(f"OK {BUTTON}", "the about window's focus")
    player.tab_to("Info del sisitema...")
    player.press("space")
    closed = player.message("System Information Is Unavailable At This Time")
    focus = orca.wait_for(CONTROL_FOCUS, "the focus after the message", since=closed)
    if not focus.string.startswith("Info del sisitema..."):
        raise Failure(f'the focus went to "{focus.string}", not back to the about window')
    player.key(["Escape"], f"Bolmira!!! {WORDS['frame']}", "Escape closing the about window")
    orca.wait_for(FOCUS, "the focus in the game window")


def menu_tries(player, pause):
    """How many of MENU_TRIES presses of Alt+A, `pause` seconds between the key events, open
    the "Archivo" menu, by Orca's saying its first item."""
    orca = player.orca
    opened = 0
    for _ in range(MENU_TRIES):
        since = orca.mark()
        player.press("Alt_L", "a", pause=pause)
        try:
            orca.wait_for("Jugar de nuevo.", "the menu's first item", since=since, timeout=QUIET)
            opened += 1
        except Failure:
            pass
        # The first Escape closes the menu, the second leaves the menu bar.
        for _ in range(2):
            player.escape()
        time.sleep(QUIET / 3)
    return opened


def menus(player, window):
    """Alt+A with the keys pressed at once, as a robot does, and pressed as a typist does."""
    counts = []
    for pause in (0.0, TYPIST):
        counts.append(menu_tries(player, pause))
        print(f"{window}: Alt+A, {pause * 1000:.0f} ms between key events, opened the menu "
              f"{counts[-1]} of {MENU_TRIES} times", flush=True)
    return counts


def main(program, bare, folder):
    orca = Orca(folder)
    player = Player(orca)
    try:
        player.start([program])
        mode_window(player)
        two_player_game(player)
        versus_game(player)
        about_window(player)
        ours = menus(player, "Bolmira")
        player.press("F4")
        player.end()
        player.start([bare])
        orca.wait_for(f"Botón {BUTTON}", "the bare Qt window")
        theirs = menus(player, "a bare Qt window")
        player.press("F4")
        player.end()
        # A menu that the game's own code closed would open less often than in Qt's own window
        # at a typist's pace. Keys pressed at once, as a robot presses them, open it by chance
        # under Orca, in Qt's own window as in the game (0 and 3 times of 10 once on a loaded
        # machine), so those counts are shown and not judged.
        mine, qt = ours[-1], theirs[-1]
        if mine < qt - MENU_TRIES // 4:
            raise Failure(f"Alt+A, {TYPIST * 1000:.0f} ms between key events, opened the menu {mine} times "
                          f"in Bolmira, {qt} times in a bare Qt window")
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        return 1
    finally:
        player.kill()
        orca.stop()
    print("PASS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
