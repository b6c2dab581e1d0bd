"""Plays the Windows program under Wine as a user at the screen does: with the mouse and the
keyboard through XTest, reading the windows only from their titles and their pixels.
Usage: play.py SCREENSHOT_DIR TOOL_REPORT TOOL_FOLDER -- COMMAND...
COMMAND starts the program; TOOL_FOLDER (a Windows path) holds the stand-in system-information
tool MSINFO32.EXE, which writes TOOL_REPORT when it is started."""
import os
import subprocess
import sys
import time

import screen
from places import (ABOUT_CLIENT, ABOUT_SYSINFO, CELL_LEFT, CELL_TOP, LEVELS, MARK_O, MARK_X, MODE_TWO_PLAYER,
                    RESTART, SCORE_O, SCORE_X, SPLASH_SIZE, SWITCH_WINDOW, TWO_PLAYER_CLIENT, VERSUS_CLIENT)
from screen import Failure, contains, ends_with, ink, difference, read_text, wait_for

PROGRAM_CLASS = "bolmira.exe"
WINE_FONTS = "/usr/share/wine/fonts"


def log(text):
    print(text, flush=True)


class Player:
    def __init__(self, shots, report, tool_folder, command):
        self.shots, self.report, self.tool_folder = shots, report, tool_folder
        self.input = screen.Input()
        self.program = subprocess.Popen(command)

    def alive(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended with status {self.program.returncode}")
        return True

    def windows(self):
        self.alive()
        return screen.windows(PROGRAM_CLASS)

    def window(self, test, what, timeout=screen.TIMEOUT):
        return wait_for(lambda: next((w for w in self.windows() if test(w)), None), what, timeout)

    def titled(self, title, timeout=screen.TIMEOUT):
        return self.window(lambda w: w.title == title, f'a window titled "{title}"', timeout)

    def drawn(self, window):
        """Waits until the window's pixels are drawn and keep still, and returns the window where
        it is then: Wine maps a window black and paints it a little later, and may map a new
        window at Qt's first size (640 x 480) before it gives the window its own."""
        pictures = [None]

        def painted():
            now = next((w for w in self.windows() if w.id == window.id), window)
            picture = self.pixels(now)
            dark = sum(picture.convert("L").histogram()[:32])
            seen = (repr(now), picture.tobytes())
            steady = seen == pictures[-1]
            pictures.append(seen)
            return now if steady and dark < picture.width * picture.height // 2 else None
        return wait_for(painted, f"{window} to be drawn")

    def ready(self, window):
        """Waits until the window is drawn and holds the input focus, as the X server reports
        them, so that the keys and clicks that follow reach it; returns the window where it is."""
        window = self.drawn(window)
        wait_for(lambda: self.input.focused_in(int(window.id, 16)), f"{window} to hold the input focus")
        return window

    def gone(self, window):
        wait_for(lambda: all(w.id != window.id for w in self.windows()), f"{window} to close")

    def pixels(self, window, box=None):
        """The window's client area as the screen shows it, or the part `box` of it."""
        image = screen.screenshot().crop((window.x, window.y, window.x + window.width, window.y + window.height))
        return image.crop(box) if box else image

    def save(self, window, name, with_frame=False):
        image = screen.screenshot()
        left, right, top, bottom = (screen.frame_extents(window) or (0, 0, 0, 0)) if with_frame else (0, 0, 0, 0)
        image.crop((window.x - left, window.y - top, window.x + window.width + right,
                    window.y + window.height + bottom)).save(os.path.join(self.shots, name))

    def click(self, window, point, top=0, left=0):
        self.input.click(window.x + left + point[0], window.y + top + point[1])


class GameWindow:
    """A game window's board and scores, read from its pixels."""

    def __init__(self, player, window, client):
        self.player, self.window = player, window
        # The menu bar lies above the client area, whose size the layout fixes.
        self.top = window.height - client[1]

    def crop(self, left, top, width=21, height=21):
        return self.player.pixels(self.window, (left, self.top + top, left + width, self.top + top + height))

    def cell(self, index):
        return self.crop(CELL_LEFT[index % 3] + 2, CELL_TOP[index // 3] + 2)

    def mark(self, index):
        """"X", "O" or "" as the cell shows it, by the likeness of its ink to the X and O headings."""
        drawn = ink(self.cell(index))
        if drawn is None:
            return ""
        headings = {"X": ink(self.crop(*MARK_X, width=17)), "O": ink(self.crop(*MARK_O, width=17))}
        return min(headings, key=lambda mark: difference(drawn, headings[mark]))

    def board(self):
        return "".join(self.mark(i) or "." for i in range(9))

    def scores(self):
        return ink(self.crop(*SCORE_X, width=17)), ink(self.crop(*SCORE_O, width=17))

    def click_cell(self, index):
        self.player.click(self.window, (CELL_LEFT[index % 3] + 12, CELL_TOP[index // 3] + 12), self.top)

    def wait_board(self, expected, what):
        wait_for(lambda: self.board() == expected, f"{what}: board {expected}")


def same(a, b):
    return a is not None and b is not None and a.size == b.size and difference(a, b) < 0.02


def check(condition, what):
    if not condition:
        raise Failure(what)
    log(f"ok: {what}")


def out_of_task_bar(window):
    return "_NET_WM_STATE_SKIP_TASKBAR" in screen.net_wm_state(window) or screen.override_redirect(window)


def left_out_of_task_bar(window, name):
    """Wine asks the window manager to leave a window out of the task bar as it maps it, and the
    state shows once the window manager comes to the request, late on a loaded machine: the
    robot may read the splash and the about window, which it does not wait to take the focus,
    before that."""
    wait_for(lambda: out_of_task_bar(window), f"{name} to be out of the task bar")
    log(f"ok: {name} is out of the task bar")


def frame(window, name, in_task_bar, minimizable, tool_window=False):
    """What Wine tells the window manager of the window's Windows styles: a frame that does not
    resize, a close button, a minimize button only where the window has one and no maximize
    button, a tool window's small title bar only on the about window, and a task-bar button
    only where the window's table gives it one."""
    functions, decorations = screen.motif_hints(window)
    log(f"{name}: functions {functions}, decorations {decorations}, state {sorted(screen.net_wm_state(window))}")
    check(functions is not None and not functions & screen.MOTIF_FUNCTION_RESIZE,
          f"{name} cannot be resized: functions {functions}")
    check(decorations is None or not decorations & screen.MOTIF_DECORATION_RESIZE_HANDLE,
          f"{name} has no resize handles: decorations {decorations}")
    check(bool(functions & screen.MOTIF_FUNCTION_MINIMIZE) == minimizable,
          f"{name} {'can' if minimizable else 'cannot'} be minimized")
    check(functions & screen.MOTIF_FUNCTION_CLOSE and not functions & screen.MOTIF_FUNCTION_MAXIMIZE,
          f"{name} can be closed but not maximized")
    # Wine draws a tool window's small title bar itself, and asks the window manager for none.
    check(bool(decorations is None or decorations & screen.MOTIF_DECORATION_TITLE) != tool_window,
          f"{name} has {'a tool' if tool_window else 'an ordinary'} title bar")
    if in_task_bar:
        check(not out_of_task_bar(window), f"{name} is in the task bar")
    else:
        left_out_of_task_bar(window, name)


def fonts(game):
    """The marks are drawn in Wine's Tahoma, not in the serif face that stands in for a missing
    one. The captions' small sizes are drawn without smoothing, too coarse to tell faces apart."""
    # The upright serif faces that could stand in for a missing one.
    listed = subprocess.run(["fc-list", ":slant=0:weight=80", "file", "family"],
                            capture_output=True, text=True).stdout.splitlines()
    serifs = [line.split(":")[0] for line in listed if line.split(":")[0].endswith((".ttf", ".otf"))
              and any(word in line for word in ("Serif", "Roman", "C059", "Times"))]
    for text, face, file, drawn, pixels in [
            ("X", "Tahoma", "tahoma.ttf", ink(game.crop(*MARK_X, width=17)), 21),
            ("O", "Tahoma", "tahoma.ttf", ink(game.crop(*MARK_O, width=17)), 21)]:
        faces = {face: os.path.join(WINE_FONTS, file), **{os.path.basename(serif): serif for serif in serifs}}
        distances = screen.face_distances(drawn, text, pixels, faces)
        check(min(distances, key=distances.get) == face, f'"{text}" is drawn in {face}: unlikeness {distances}')


def start(player):
    splash = player.window(lambda w: (w.width, w.height) == SPLASH_SIZE, "the splash")
    shown = time.monotonic()
    splash = player.drawn(splash)
    player.save(splash, "wine-frmSplash.png")
    left_out_of_task_bar(splash, "the splash")
    text = read_text(player.pixels(splash))
    check(contains(text, "Para Windows 95/98/NT/2000/XP"), f"the splash reads its platform line: {text!r}")
    # On a loaded machine Wine has taken up to a minute for it.
    mode = player.titled("Bolmira Quenvex", 3 * screen.TIMEOUT)
    waited = time.monotonic() - shown
    mode = player.ready(mode)
    # The splash stays its 1.5 s; a loaded machine may take longer, which the log shows.
    check(waited >= 1.2, f"the mode window follows the splash after {waited:.2f} s")
    player.gone(splash)
    player.save(mode, "wine-frmMain.png", with_frame=True)
    frame(mode, "the mode window", in_task_bar=False, minimizable=False)
    return mode


def message(player, expected, name, owner):
    """Waits for the message box, reads it, checks its title is whole and that it belongs to the
    window `owner`, closes it with Enter, and returns which of the `expected` texts (one, or a
    list) it showed, whole: its last word, which a box too narrow cuts first, ends the text read."""
    box = player.ready(player.titled("Bolmira"))
    check(screen.transient_for(box) == owner.id, f"the message box belongs to {owner}: {screen.transient_for(box)}")
    frame(box, "the message box", in_task_bar=False, minimizable=False)
    player.save(box, name, with_frame=True)
    text = read_text(player.pixels(box))
    choices = [expected] if isinstance(expected, str) else expected
    shown = next((choice for choice in choices if contains(text, choice) and ends_with(text, choice)), None)
    check(shown, f'the message box says "{" or ".join(choices)}": {text!r}')
    extents = screen.frame_extents(box)
    image = screen.screenshot()
    title_bar = image.crop((box.x - extents[0], box.y - extents[2], box.x + box.width + extents[1], box.y))
    title = read_text(title_bar, light=True)
    check("..." not in title and "…" not in title and contains(title, "Bolmira", 0.8),
          f"the message box's title is whole: {title!r}")
    player.input.press("Return")
    player.gone(box)
    return shown


def two_player(player, mode):
    player.click(mode, MODE_TWO_PLAYER)
    game = GameWindow(player, player.ready(player.titled("Bolmira!!!")), TWO_PLAYER_CLIENT)
    game.wait_board(".........", "the two-player window opens empty")
    frame(game.window, "the two-player window", in_task_bar=True, minimizable=True)
    check(game.scores() == (None, None), "both scores start blank")
    fonts(game)

    # With the mouse: the cross takes the top row.
    board = list(".........")
    for cell, mark in [(0, "X"), (3, "O"), (1, "X"), (4, "O"), (2, "X")]:
        game.click_cell(cell)
        if cell != 2:
            board[cell] = mark
            game.wait_board("".join(board), f"the mouse puts {mark} in cell {cell + 1}")
    message(player, "La cruz gana!!!", "wine-win-message.png", game.window)
    board[2] = "X"
    game.wait_board("".join(board), "the won board stays")
    player.save(game.window, "wine-frmUnoVsUno-won.png", with_frame=True)
    after_x, after_o = game.scores()
    check(after_x is not None and after_o is None, "the cross has a score, the circle none")

    # From the keyboard: a restart, then the circle, whose turn it is, takes the top row.
    game.click_cell(5)
    message(player, "Presione reiniciar para jugar una nueva partida", "wine-reminder.png", game.window)
    player.input.press("Alt_L", "a")
    player.input.press("j")
    game.wait_board(".........", "the menu's Jugar de nuevo clears the board")
    board = list(".........")
    for key, mark in [("1", "O"), ("4", "X"), ("2", "O"), ("5", "X")]:
        player.input.press(key)
        board[int(key) - 1] = mark
        game.wait_board("".join(board), f"key {key} puts {mark} in its cell")
    player.input.press("3")
    message(player, "El círculo gana!!!", "wine-win-message-keyboard.png", game.window)
    final_x, final_o = game.scores()
    check(same(final_x, final_o) and same(final_x, after_x), "each side has the one point now")
    return game


def versus(player, two):
    player.click(two.window, SWITCH_WINDOW, two.top)
    game = GameWindow(player, player.ready(player.window(
        lambda w: w.title == "Bolmira!!!" and w.id != two.window.id, "the computer game window")), VERSUS_CLIENT)
    frame(game.window, "the computer game window", in_task_bar=True, minimizable=True)
    for level, option in LEVELS:
        player.click(game.window, option, game.top)
        player.click(game.window, RESTART, game.top)
        wait_for(lambda: game.board().count("O") == 0 and game.board().count("X") <= 1, f"a new game at {level}")
        log(f"{level}: {play_versus(player, game)}, board {game.board()}")
    player.save(game.window, "wine-frmVSMaquina.png", with_frame=True)


def play_versus(player, game):
    """The computer opens; the user answers in the first free cell until the game ends with a
    message or a full board. Gives who won, or "draw"."""
    def message_shown():
        return any(w.title == "Bolmira" for w in player.windows())

    while True:
        def computer_moved():
            if message_shown():
                return "message"
            board = game.board()
            return board if board.count("X") == board.count("O") + 1 or "." not in board else None

        board = wait_for(computer_moved, "the computer's move")
        if board == "message" or "." not in board:
            break
        game.click_cell(board.index("."))
        wait_for(lambda: message_shown() or game.board().count("O") == board.count("O") + 1, "the user's mark")
    if not message_shown():
        return "draw"
    shown = message(player, ["La cruz gana!!!", "El círculo gana!!!"], "wine-versus-end.png", game.window)
    return "X" if shown == "La cruz gana!!!" else "O"


def about(player):
    player.input.press("Alt_L")
    player.input.press("Right")
    player.input.press("Down")
    player.input.press("Return")
    # Under Wine the X server's focus stays with the game window below this tool window, and Wine
    # leads the keys on; only clicks follow here.
    window = player.drawn(player.titled("Acerca del autor"))
    player.save(window, "wine-frmAbout.png", with_frame=True)
    frame(window, "the about window", in_task_bar=False, minimizable=False, tool_window=True)
    text = read_text(player.pixels(window))
    for line in ["Quenvex Bolmira", "Versión 1.3", "Muchas gracias por usar este programa",
                 "Advertencia: copia prohibida sin permiso.", "Info del sisitema..."]:
        check(contains(text, line), f'the about window reads "{line}"')
    # Wine draws the about window's frame itself, inside the window the X server holds.
    border = (window.width - ABOUT_CLIENT[0]) // 2
    top = window.height - ABOUT_CLIENT[1] - border
    system_information(player, window, (ABOUT_SYSINFO[0] + border, ABOUT_SYSINFO[1] + top))


SHARED_TOOLS = r"HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO"
TOOLS_LOCATION = r"HKLM\SOFTWARE\Microsoft\Shared Tools Location"


def registry(*arguments):
    subprocess.run(["wine", "reg", *arguments, "/f"], capture_output=True)


def system_information(player, window, button):
    """"Info del sisitema..." with neither registry value, then with each of them naming the tool."""
    for key in (SHARED_TOOLS, TOOLS_LOCATION):
        registry("delete", key)
    player.click(window, button)
    message(player, "System Information Is Unavailable At This Time", "wine-sysinfo-missing.png", window)

    program = player.tool_folder + "\\MSINFO32.EXE"
    for key, value, data in [(SHARED_TOOLS, "PATH", program), (TOOLS_LOCATION, "MSINFO", player.tool_folder)]:
        registry("add", key, "/v", value, "/d", data)
        if os.path.exists(player.report):
            os.remove(player.report)
        player.click(window, button)
        ran = wait_for(lambda: os.path.exists(player.report) and open(player.report).read(),
                       f"the tool that {key} names to start")
        check(ran.startswith(f'1 "{program}"'), f"{key} started the tool with no arguments: {ran.strip()}")
        check(not any(w.title == "Bolmira" for w in player.windows()), "and no message came")
        registry("delete", key)


def main():
    shots, report, tool_folder = sys.argv[1:4]
    command = sys.argv[sys.argv.index("--") + 1:]
    os.makedirs(shots, exist_ok=True)
    player = Player(shots, report, tool_folder, command)
    try:
        mode = start(player)
        two = two_player(player, mode)
        versus(player, two)
        about(player)
    except Failure as failure:
        screen.screenshot().save(os.path.join(shots, "wine-failure.png"))
        log(f"FAIL: {failure}")
        return 1
    finally:
        if player.program.poll() is None:
            player.program.kill()
    log("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
