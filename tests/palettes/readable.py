"""The real program under desktop palettes, as a player who uses one meets it: every text that the
splash, the mode window, both game windows, the about window, a message box and an open menu show
is measured in the X server's pixels against what it stands on, and must read at 4.5:1 at least
(3:1 on a push button, whose face the style draws). One palette is also changed while the program
runs: every open window, its labels and its drawn lines take the new one.
Usage: readable.py SCREENSHOT_DIR PROGRAM [PALETTE...]   (all of PALETTES by default)
       readable.py --given NAME CLASS SCREENSHOT_DIR -- COMMAND...   (a palette set up already, as
       Windows' colours under Wine are, named NAME in the pictures; the program's X class CLASS)"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

import contrast
import drawn
import screen
from places import (ABOUT_CLIENT, MODE_CLIENT, MODE_TWO_PLAYER, SPLASH_SIZE, SWITCH_WINDOW, TWO_PLAYER_CLIENT,
                    VERSUS_CLIENT)
from scaledgame import Run, log
from screen import Failure, wait_for

LINUX_CLASS = "com.quenvex.Bolmira"
HERE = os.path.dirname(os.path.abspath(__file__))
# GTK's own dark theme, through Qt's GTK platform theme; the others are colour-scheme files in
# this folder, given to Qt through qt6ct.
PALETTES = ["adwaita-dark", "high-contrast-black", "high-contrast-white", "two-tone"]
# The palette that the run-time change starts from, and the one it goes to.
CHANGE = ("high-contrast-white", "high-contrast-black")
TEXT, BUTTON = 4.5, 3.0
# Controls by their layouts' {Left, Top, Width, Height} in twips, 15 to a pixel at 96 dpi.
FRAME1 = (120, 60)  # twips; the splash's labels lie inside Frame1
FRAME1_GREEN = (0x00, 0x40, 0x00)  # the frame's fixed ground, which every palette keeps
SPLASH = {
    "lblLicenseTo": (120, 240, 6855, 255),
    "lblCompanyProduct": (2355, 705, 1995, 435),
    "lblProductName": (2400, 1140, 2220, 675),
    "lblPlatform": (3165, 2340, 3690, 285),
    "lblVersion": (5910, 2700, 945, 285),
    "lblCopyright": (4560, 3060, 2415, 255),
    "lblCompany": (4560, 3270, 2415, 255),
    "lblWarning": (240, 3660, 6735, 195),
}
MODE = {
    "Label1": (1920, 720, 2415, 735),
    "cmdUnoUno": (0, 2160, 1575, 375),
    "cmdVsMaquina": (1680, 2160, 1335, 375),
    "Command1": (3120, 2160, 1215, 375),
}
ABOUT = {
    "Label1": (240, 120, 495, 855),
    "lblTitle": (1080, 240, 3885, 480),
    "lblVersion": (1050, 780, 3885, 225),
    "lblDescription": (1050, 1125, 3885, 1170),
    "lblDisclaimer": (255, 2625, 3870, 825),
    "cmdOK": (4245, 2520, 1260, 345),
    "cmdSysInfo": (4260, 3000, 1245, 465),
}
# A blank score shows no text; the cross's score is measured once it has won a point.
GAME = {
    "Label2": (120, 360, 255, 375),
    "Label3": (600, 360, 255, 375),
    "cmdReiniciar": (3120, 360, 975, 495),
}
SCORE_X = {"lblX": (120, 960, 255, 375)}
TWO_PLAYER = {**GAME, "Label1": (120, 3000, 4335, 375), "Command1": (1800, 0, 2055, 255)}
VERSUS = {**GAME, "Label1": (120, 3480, 4575, 375), "Command1": (1560, 0, 1695, 255),
          "Option1": (120, 1800, 1575, 255), "Option2": (120, 2160, 1575, 255),
          "Option3": (120, 2520, 1575, 255), "Check1": (120, 2880, 2175, 375)}
# How far in from a control's edges its text is looked for, in pixels: a push button's bevel and
# focus frame, and the indicator left of an option's or a check box's caption, are no text.
INSETS = {"cmd": (4, 4, 4, 4), "Command1": (4, 4, 4, 4), "Option": (20, 0, 0, 0), "Check": (20, 0, 0, 0)}
# Cross wins the two-player game in the middle row, O having played the top left and top middle.
WINNING_GAME = [4, 0, 3, 1, 5]
# The board's squares between the grid lines, in pixels: column and row edges.
COLUMNS, ROWS = (144, 176, 216, 248), (72, 104, 144, 176)


def square(cell):
    """The inside of a square of the board, clear of the lines around it, as a pixel box."""
    column, row = cell % 3, cell // 3
    return (COLUMNS[column] + 2, ROWS[row] + 2, COLUMNS[column + 1] - 1, ROWS[row + 1] - 1)


def inset(name, box):
    left, top, right, bottom = next((v for k, v in INSETS.items() if name.startswith(k)), (0, 0, 0, 0))
    return (box[0] + left, box[1] + top, box[2] - right, box[3] - bottom)


def twips_box(twips, offset=(0, 0)):
    left, top, width, height = (round(value / 15) for value in twips)
    return (offset[0] + left, offset[1] + top, offset[0] + left + width, offset[1] + top + height)


def scheme_colours(name):
    """The active colours of a colour-scheme file, in the palette's order of roles."""
    with open(os.path.join(HERE, f"{name}.conf")) as file:
        line = next(line for line in file if line.startswith("active_colors="))
    return [tuple(int(c.strip()[i:i + 2], 16) for i in (3, 5, 7)) for c in line.split("=", 1)[1].split(",")]


class Palette:
    """A desktop palette that the program is started under, written where Qt's theme reads it."""

    def __init__(self, name, given=False):
        self.name, self.given = name, given
        self.config = tempfile.mkdtemp()

    def environment(self):
        if self.given:
            return {}
        if self.name == "adwaita-dark":
            return {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
        self.choose(self.name)
        return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": self.config}

    def choose(self, scheme):
        """Writes qt6ct's settings anew, as its own dialog does; a running program follows them."""
        os.makedirs(os.path.join(self.config, "qt6ct"), exist_ok=True)
        path = os.path.join(self.config, "qt6ct", "qt6ct.conf")
        with open(path + ".new", "w") as file:
            file.write(f"[Appearance]\ncolor_scheme_path={os.path.join(HERE, scheme + '.conf')}\n"
                       "custom_palette=true\nstyle=Fusion\n")
        os.replace(path + ".new", path)

    def remove(self):
        shutil.rmtree(self.config, ignore_errors=True)


class Measures:
    """Every text measured, and the ones that do not read."""

    def __init__(self, palette):
        self.palette = palette
        self.faults = []

    def text(self, image, window, name, box, least=TEXT):
        text, ground = contrast.text_and_ground(image, box)
        value = contrast.ratio(text, ground)
        verdict = "ok" if value >= least else "FAULT"
        log(f"{verdict}: {self.palette} {window} {name}: {contrast.hex_colour(text)} on "
            f"{contrast.hex_colour(ground)}, {value:.2f}:1")
        if value < least:
            self.faults.append(f"{window} {name} at {value:.2f}:1")

    def one_ground(self, image, window, labels, origin):
        """Each of the labels stands on the window's own ground, seen at its top left corner,
        where nothing else lies, and not on a patch of its own."""
        own = image.getpixel((origin[0] + 2, origin[1] + 2))
        for name, twips in labels.items():
            _, ground = contrast.text_and_ground(image, twips_box(twips, origin))
            if ground != own:
                log(f"FAULT: {self.palette} {window} {name} stands on {contrast.hex_colour(ground)}, "
                    f"the window on {contrast.hex_colour(own)}")
                self.faults.append(f"{window} {name} on a patch of its own")

    def controls(self, image, window, controls, origin, offset=(0, 0)):
        """Each of `controls` in `window`, whose client area starts at `origin` on the screen;
        their places are `offset` twips further, inside their frame."""
        at = (origin[0] + round(offset[0] / 15), origin[1] + round(offset[1] / 15))
        for name, twips in controls.items():
            least = BUTTON if name.startswith("cmd") or name == "Command1" else TEXT
            self.text(image, window, name, inset(name, twips_box(twips, at)), least)


def shift(box, origin):
    return (box[0] + origin[0], box[1] + origin[1], box[2] + origin[0], box[3] + origin[1])


def splash(run):
    """The splash once it is painted where it stays: it is listed at one place before and after
    two pictures in a row that show it alike, with Frame1's fixed green inside its frame. The
    splash stays only its 1.5 s, in which a loaded machine takes few pictures: from the first
    picture that shows the green, the program is held still until the splash is pictured."""
    def listed():
        if run.titled_now("Bolmira Quenvex"):
            raise Failure("the splash was gone before it could be pictured")
        return next((w for w in run.windows() if (w.width, w.height) == SPLASH_SIZE), None)

    def green(window, image):
        inside_frame = (window.x + round(FRAME1[0] / 15) + 6, window.y + round(FRAME1[1] / 15) + 6)
        return image.getpixel(inside_frame) == FRAME1_GREEN

    def showing():
        window = listed()
        return window and green(window, screen.screenshot())

    def painted():
        window = listed()
        if not window:
            return None
        box = (window.x, window.y, window.x + window.width, window.y + window.height)
        first, second = screen.screenshot(), screen.screenshot()
        again = listed()
        if not again or (again.x, again.y) != (window.x, window.y):
            return None
        if first.crop(box).tobytes() != second.crop(box).tobytes():
            return None
        return (window, second) if green(window, second) else None
    wait_for(showing, "the splash showing its green")
    os.kill(run.program.pid, signal.SIGSTOP)
    try:
        return wait_for(painted, "the splash painted")
    finally:
        os.kill(run.program.pid, signal.SIGCONT)


class Walk:
    """One start of the program under a palette, from the splash to the about window."""

    def __init__(self, command, program_class, palette, shots):
        self.palette, self.shots = palette, shots
        self.measures = Measures(palette.name)
        self.run = Run(command, 1, program_class, palette.environment())
        self.run.titled_now = lambda title: any(w.title == title for w in self.run.windows())

    def picture(self, window, name):
        self.run.save(window, os.path.join(self.shots, f"{self.palette.name}-{name}.png"))

    def splash(self):
        window, image = splash(self.run)
        image.crop((window.x, window.y, window.x + window.width, window.y + window.height)).save(
            os.path.join(self.shots, f"{self.palette.name}-frmSplash.png"))
        self.measures.controls(image, "frmSplash", SPLASH, (window.x, window.y), FRAME1)

    def mode(self):
        mode = self.run.titled("Bolmira Quenvex")
        image = self.run.steady()
        origin = self.run.client(mode, MODE_CLIENT)
        self.measures.controls(image, "frmMain", MODE, origin)
        self.measures.one_ground(image, "frmMain", {"Label1": MODE["Label1"]}, origin)
        self.run.click((mode.x, mode.y), MODE_TWO_PLAYER)

    def two_player(self):
        two = self.run.titled("Bolmira!!!")
        origin = self.run.client(two, TWO_PLAYER_CLIENT)
        self.measures.controls(self.run.steady(), "frmUnoVsUno", TWO_PLAYER, origin)
        for cell in WINNING_GAME:
            box = shift(square(cell), origin)
            self.run.input.click((box[0] + box[2]) // 2, box[3] - 3)
        box = self.run.titled("Bolmira", timeout=screen.TIMEOUT)
        self.message_box(box)
        self.run.input.press("Return")
        wait_for(lambda: not self.run.titled_now("Bolmira"), "the message box to close")
        image = self.run.steady()
        for cell in WINNING_GAME:
            self.measures.text(image, "frmUnoVsUno", f"lbl({cell})", shift(square(cell), origin))
        self.measures.controls(image, "frmUnoVsUno", SCORE_X, origin)
        self.menu(two, origin)
        return two, origin

    def message_box(self, box):
        image = self.run.steady()
        self.picture(box, "message")
        # The message fills the box above its button, which stands in the lower right; the
        # button's caption lies right of the icon that some themes give it.
        right, bottom = box.x + box.width, box.y + box.height
        self.measures.text(image, "message box", "text", (box.x + 4, box.y + 4, right - 4, bottom - 38))
        self.measures.text(image, "message box", "OK", (right - 56, bottom - 31, right - 33, bottom - 16), BUTTON)

    def menu(self, window, origin):
        known = {w.id for w in self.run.windows()}
        self.run.input.click(window.x + 20, (window.y + origin[1]) // 2)
        popup = wait_for(lambda: next((w for w in self.run.windows() if w.id not in known), None), "the open menu")
        image = self.run.steady()
        self.picture(window, "menu")
        self.measures.text(image, "menu", "items", (popup.x + 3, popup.y + 3, popup.x + popup.width - 3,
                                                    popup.y + popup.height - 3))
        # The open menu's title, inside the selection that the style draws around it in the
        # desktop's own colours for a selection.
        self.measures.text(image, "menu bar", "open title", (window.x + 9, window.y + 3, window.x + 48, origin[1] - 3),
                           BUTTON)
        self.run.input.press("Escape")
        wait_for(lambda: all(w.id != popup.id for w in self.run.windows()), "the menu to close")

    def versus(self, two, origin):
        self.run.click(origin, SWITCH_WINDOW)
        versus = self.run.titled("Bolmira!!!", other_than=two.id)
        origin = self.run.client(versus, VERSUS_CLIENT)
        self.measures.controls(self.run.steady(), "frmVSMaquina", VERSUS, origin)
        self.picture(versus, "frmVSMaquina")
        return origin

    def about(self):
        self.run.input.press("F1")
        # Under Wine the X server's focus stays with the game window below this tool window, so
        # the window is waited for framed and in place, not as it takes the focus: as it is first
        # listed, the window manager has yet to frame it and move it below its title bar.
        about = self.run.titled("Acerca del autor", focused=False)
        image = self.run.steady()
        # Under Wine the about window's X window holds the caption Wine draws for a tool window.
        origin = self.run.client(about, ABOUT_CLIENT)
        self.measures.controls(image, "frmAbout", ABOUT, origin)
        self.measures.one_ground(image, "frmAbout", {k: v for k, v in ABOUT.items() if not k.startswith("cmd")},
                                 origin)
        self.picture(about, "frmAbout")
        return about

    def stop(self):
        self.run.stop()
        self.palette.remove()


def lines_in(run, origin, colour):
    """The six lines of a game window, all drawn in `colour`; what is wrong, or None."""
    found = {}

    def all_drawn():
        found.clear()
        found.update(drawn.game_lines(screen.screenshot(), 1, origin, colour))
        return len(found) == len(drawn.GAME_LINES)
    try:
        wait_for(all_drawn, f"the game window's lines in {contrast.hex_colour(colour)}")
    except Failure as failure:
        return f"{failure}: only {sorted(found)}"
    return None


def walk(command, program_class, palette, shots):
    """The faults found under `palette`, and under the palette it is changed to."""
    name = palette.name
    walk = Walk(command, program_class, palette, shots)
    try:
        walk.splash()
        walk.mode()
        two, origin = walk.two_player()
        versus_origin = walk.versus(two, origin)
        about = walk.about()
        faults = walk.measures.faults
        if name == CHANGE[0] and not palette.given:
            faults += changed(walk, about, versus_origin)
        return faults
    except Failure:
        # The screen as the program left it, before it is stopped.
        screen.screenshot().save(os.path.join(shots, "failure.png"))
        with open(os.path.join(shots, "failure-windows.txt"), "w") as file:
            file.write(subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout)
        raise
    finally:
        walk.stop()


def changed(walk, about, versus_origin):
    """Changes the palette to the second of CHANGE while the game windows and the about window
    are open; each of them takes it, its labels and its lines included."""
    target = CHANGE[1]
    walk.palette.choose(target)
    measures = Measures(f"{CHANGE[0]} changed to {target}")
    window_text, window = scheme_colours(target)[0], scheme_colours(target)[10]
    wait_for(lambda: screen.screenshot().getpixel((about.x + 2, about.y + 2)) == window, "the about window's new palette")
    measures.controls(walk.run.steady(), "frmAbout", ABOUT, walk.run.client(about, ABOUT_CLIENT))
    walk.run.input.press("Escape")
    wait_for(lambda: not walk.run.titled_now("Acerca del autor"), "the about window to close")
    measures.controls(walk.run.steady(), "frmVSMaquina", VERSUS, versus_origin)
    problem = lines_in(walk.run, versus_origin, window_text)
    if problem:
        measures.faults.append(f"frmVSMaquina's lines: {problem}")
    return measures.faults


def main():
    if sys.argv[1] == "--given":
        name, program_class, shots = sys.argv[2:5]
        runs = [(sys.argv[sys.argv.index("--") + 1:], program_class, Palette(name, given=True))]
    else:
        shots, program = sys.argv[1:3]
        runs = [([program], LINUX_CLASS, Palette(name)) for name in sys.argv[3:] or PALETTES]
    os.makedirs(shots, exist_ok=True)
    faults = []
    try:
        for command, program_class, palette in runs:
            faults += [f"{palette.name}: {fault}" for fault in walk(command, program_class, palette, shots)]
    except Failure as failure:
        log(f"FAIL: {failure}")
        return 1
    for fault in faults:
        log(f"FAIL: {fault}")
    if faults:
        return 1
    log("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
