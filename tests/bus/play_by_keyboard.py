"""Plays Bolmira from the keyboard alone, as a blind player would, reading the windows only
over the accessibility bus: a whole two-player game, then one game against the computer on a
level chosen with the arrows (how each level plays, the window tests show). Every new mark
and score must be announced by a name-change event, every control of every window must have
a name, and the messages must be alerts whose text can be read.
Usage: play_by_keyboard.py PROGRAM (on an X display, inside a D-Bus session)."""
import re
import sys

import pyatspi
from gi.repository import GLib

from circleplayer import cell_name, choose_cell, winner
from robot import NAME_CHANGED, Failure, Robot, find_all, role, states

CELL_NAME = re.compile(r"^Fila ([123]), columna ([123]): (X|O|vacía)$")
WIN = {"X": "La cruz gana!!!", "O": "El círculo gana!!!"}
SCORE = {"X": "Puntos de la cruz", "O": "Puntos del círculo"}
REMINDER = "Presione reiniciar para jugar una nueva partida"
LEVELS = ["Dificultad baja", "Dificultad media", "Dificultad alta"]

# Roles that only hold other controls, or draw, and need no name of their own.
CONTAINERS = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_MENU_BAR,
              pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_FRAME}


def is_cell(accessible):
    return role(accessible) == pyatspi.ROLE_PUSH_BUTTON and accessible.name.startswith("Fila ")


def board(window):
    """The nine marks, "X", "O" or "", read from the cells' names."""
    marks = [None] * 9
    for cell in find_all(window, is_cell):
        match = CELL_NAME.match(cell.name)
        if not match:
            raise Failure(f'a cell reads "{cell.name}"')
        row, column, mark = match.groups()
        marks[3 * (int(row) - 1) + int(column) - 1] = "" if mark == "vacía" else mark
    if None in marks:
        raise Failure(f"the board shows {marks}")
    return marks



def score(window, mark):
    labels = find_all(window, lambda a: role(a) == pyatspi.ROLE_LABEL and a.name.startswith(SCORE[mark] + ": "))
    return labels[0].name.split(": ")[1] if labels else None


def unnamed_controls(window):
    """Every control on show, or in a menu, that has no name, as role names."""
    def nameless(accessible):
        if role(accessible) in CONTAINERS and accessible != window:
            return False
        listed = states(accessible).contains(pyatspi.STATE_SHOWING) or role(accessible) == pyatspi.ROLE_MENU_ITEM
        return listed and not accessible.name.strip()
    return [a.getRoleName() for a in find_all(window, nameless)]


class Player:
    def __init__(self, robot):
        self.robot = robot
        self.say = robot.say

    def audit(self, window, what):
        missing = unnamed_controls(window)
        if missing:
            raise Failure(f"{what} has controls without a name: {missing}")
        self.say(f'{what}: window "{window.name}", every control named')

    def game_window(self, versus):
        def find():
            for window in self.robot.windows():
                if window is None or window.name != "Bolmira!!!":
                    continue
                has_options = bool(find_all(window, lambda a: role(a) == pyatspi.ROLE_RADIO_BUTTON))
                if has_options == versus and states(window).contains(pyatspi.STATE_ACTIVE):
                    return window
            return None
        return self.robot.wait_for(find, "the computer game window" if versus else "the two-player window")

    def alert(self, text):
        """Waits for the message box saying `text`, reads it as a screen reader would, and closes it with Enter."""
        def find():
            for window in self.robot.windows():
                if window is not None and role(window) == pyatspi.ROLE_ALERT:
                    return window
            return None
        box = self.robot.wait_for(find, f'the message "{text}"')
        labels = [a.name for a in find_all(box, lambda a: role(a) == pyatspi.ROLE_LABEL and a.name)]
        self.say(f'alert "{box.name}": its label {labels}')
        if text not in labels:
            raise Failure(f'the message box reads {labels}, not "{text}"')
        self.robot.wait_for(lambda: states(box).contains(pyatspi.STATE_ACTIVE), "the message box to take the keys")
        self.robot.press("Return")
        self.robot.wait_for(lambda: find() is None and self.robot.active_window() is not None,
                            "the message box to close and its window to take the keys again")

    def expect_mark(self, window, index, mark, since):
        """Waits until cell `index` reads `mark` and its change was announced after event `since`."""
        name = cell_name(index, mark)
        self.robot.wait_for(lambda: board(window)[index] == mark, f'"{name}" on the bus')
        self.robot.wait_for(lambda: self.robot.heard_since(since, NAME_CHANGED, name), f'an event for "{name}"')

    def expect_point(self, window, mark, points, since):
        name = f"{SCORE[mark]}: {points}"
        self.robot.wait_for(lambda: score(window, mark) == str(points), f'"{name}"')
        self.robot.wait_for(lambda: self.robot.heard_since(since, NAME_CHANGED, name), f'an event for "{name}"')

    def play(self, window, index, mark, *keys):
        since = len(self.robot.events)
        self.robot.press(*keys)
        self.expect_mark(window, index, mark, since)

    def restart(self, window, marks):
        """Presses "Jugar de nuevo"; every mark of `marks` must be cleared and announced.
        Returns the events' count before the press."""
        since = len(self.robot.events)
        self.robot.tab_to(lambda a: a.name == "Jugar de nuevo", '"Jugar de nuevo"')
        self.robot.press("space")
        for index, mark in enumerate(marks):
            if mark:
                name = cell_name(index, "")
                self.robot.wait_for(lambda: self.robot.heard_since(since, NAME_CHANGED, name), f'an event for "{name}"')
        # The computer may have opened the new game already.
        after = board(window)
        if after.count("O") or after.count("X") > 1:
            raise Failure(f"the board reads {after} after a restart")
        return since

    def focus_cell(self, name):
        self.robot.wait_for_focus(lambda a: a.name == name, f'the focus on "{name}"')

    def two_player_game(self):
        robot = self.robot
        window = self.game_window(versus=False)
        self.audit(window, "two-player window")
        robot.wait_for_focus(lambda a: a.name == "Jugar de nuevo", 'the focus on "Jugar de nuevo"')
        # The board is the tab stop after "Vs Máquina"; the arrows move without wrapping.
        robot.press("Tab")
        robot.press("Tab")
        self.focus_cell(cell_name(0, ""))
        self.play(window, 0, "X", "space")
        robot.press("Right")
        robot.press("Down")
        self.focus_cell(cell_name(4, ""))
        self.play(window, 4, "O", "Return")
        for _ in range(3):
            robot.press("Left")
        self.play(window, 3, "X", "space")
        self.play(window, 8, "O", "9")
        since = len(robot.events)
        self.play(window, 6, "X", "KP_1")  # the keypad's 1 is the bottom left
        self.alert(WIN["X"])
        self.expect_point(window, "X", 1, since)
        robot.press("5")  # a decided game only reminds
        self.alert(REMINDER)
        self.restart(window, ["X", "", "", "X", "O", "", "X", "", "O"])
        # The player who lost opens the next game.
        self.play(window, 4, "O", "5")
        self.press_by_action(window, 0, "X")

    def press_by_action(self, window, index, mark):
        """Presses a cell with the screen reader's own action, as its user may instead of a key."""
        cell = next(c for c in find_all(window, is_cell) if c.name == cell_name(index, ""))
        action = cell.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "press" not in [name.lower() for name in names]:
            raise Failure(f'"{cell.name}" offers the actions {names}, and no press')
        since = len(self.robot.events)
        action.doAction([name.lower() for name in names].index("press"))
        self.expect_mark(window, index, mark, since)

    def choose_level(self, level):
        """Moves the focus to the option button `level` with the arrows and selects it."""
        robot = self.robot
        robot.tab_to(lambda a: role(a) == pyatspi.ROLE_RADIO_BUTTON, "the difficulty options")
        for _ in range(len(LEVELS)):
            focused = robot.focused()
            if focused.name == level:
                break
            robot.press("Down" if LEVELS.index(focused.name) < LEVELS.index(level) else "Up")
            robot.wait_for(lambda: robot.focused() is not None and robot.focused().name != focused.name, "the focus to move")
        option = robot.wait_for_focus(lambda a: a.name == level, f'the focus on "{level}"')
        if not states(option).contains(pyatspi.STATE_CHECKED):
            robot.press("space")
        robot.wait_for(lambda: states(option).contains(pyatspi.STATE_CHECKED), f'"{level}" selected')

    def set_user_opens(self, window, user_opens):
        check = find_all(window, lambda a: role(a) == pyatspi.ROLE_CHECK_BOX)[0]
        if states(check).contains(pyatspi.STATE_CHECKED) == user_opens:
            return
        self.robot.tab_to(lambda a: role(a) == pyatspi.ROLE_CHECK_BOX, "the check box")
        self.robot.press("space")
        self.robot.wait_for(lambda: states(check).contains(pyatspi.STATE_CHECKED) == user_opens, f'"{check.name}"')

    def versus_game(self, window, level, user_opens):
        robot = self.robot
        self.choose_level(level)
        self.set_user_opens(window, user_opens)
        points = {mark: int(score(window, mark)) for mark in "XO"}
        since = self.restart(window, board(window))
        self.say(f"{level}, {'the user opens' if user_opens else 'the computer opens'}")
        marks = [""] * 9
        if not user_opens:
            marks = self.computer_reply(window, marks, since)
        while winner(marks) is None and "" in marks:
            index = choose_cell(marks)
            since = len(robot.events)
            self.play(window, index, "O", str(index + 1))
            marks[index] = "O"
            if winner(marks) is None:
                marks = self.computer_reply(window, marks, since)
            if winner(marks):
                self.alert(WIN[winner(marks)])
                points[winner(marks)] += 1
                self.expect_point(window, winner(marks), points[winner(marks)], since)
        self.say(f"{level}: {'won by ' + winner(marks) if winner(marks) else 'a full board'}, "
                 f"score X {score(window, 'X')}, O {score(window, 'O')}")

    def computer_reply(self, window, marks, since):
        """Waits for the computer's "X" and checks that it was announced; a full board gets none."""
        if "" not in marks:
            return marks
        crosses = marks.count("X")
        now = self.robot.wait_for(lambda: (lambda b: b if b.count("X") > crosses else None)(board(window)),
                                  "the computer's reply")
        index = next(i for i in range(9) if now[i] == "X" and marks[i] != "X")
        self.expect_mark(window, index, "X", since)
        return now



class SplashMissed(Exception):
    pass


def splash_and_mode(robot):
    """The splash gives way by itself, as any key on it would end the program."""
    player = Player(robot)

    def splash_or_mode():
        for window in robot.windows():
            if window is not None and window.name in ("Bolmira", "Bolmira Quenvex"):
                return window
        return None
    splash = robot.wait_for(splash_or_mode, "the splash")
    try:
        if splash.name != "Bolmira" or not find_all(splash, lambda a: a.name == "Version 1.3.4"):
            raise SplashMissed()
        player.audit(splash, "splash")
    except GLib.Error as error:
        raise SplashMissed() from error
    robot.wait_for_focus(lambda a: a.name == "Uno contra uno", 'the mode window with "Uno contra uno" focused')
    player.audit(robot.active_window(), "mode window")
    robot.press("Num_Lock")  # the keypad types digits
    robot.press("Return")
    return player


def start(program):
    """The program, its splash read before it gave way; a loaded machine may need a second start."""
    for _ in range(3):
        robot = Robot(program)
        try:
            return robot, splash_and_mode(robot)
        except SplashMissed:
            robot.say("the splash was gone before it could be read; starting again")
            robot.kill()
        except BaseException:
            robot.kill()
            raise
    raise Failure("the splash was never read before it gave way")


def main(program):
    try:
        robot, player = start(program)
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        return 1
    try:
        player.two_player_game()
        robot.tab_to(lambda a: a.name == "Vs Máquina", '"Vs Máquina"')
        robot.press("space")
        versus = player.game_window(versus=True)
        player.audit(versus, "computer game window")
        player.versus_game(versus, "Dificultad alta", user_opens=True)
        robot.press("F1")
        about = robot.wait_for(lambda: next((w for w in robot.windows() if w is not None
                                              and w.name == "Acerca del autor"
                                              and states(w).contains(pyatspi.STATE_ACTIVE)), None),
                               "the about window")
        player.audit(about, "about window")
        robot.press("Escape")
        player.game_window(versus=True)
        robot.press("F4")
        status = robot.end()
        if status != 0:
            raise Failure(f"the program ended with status {status}")
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        return 1
    finally:
        robot.kill()
    print("PASS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
