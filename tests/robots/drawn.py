"""The drawn lines of a game window and of the about window as the X server shows them, read
from a screenshot at any scale: where each lies, how wide and how long it is, and the board's
squares that they bound. Positions are the layouts' pixels at 96 dpi (twips / 15) in the
window's client area, which the scale multiplies."""
import math
from dataclasses import dataclass

# The grid (Line1 to Line4) and the scoreboard's dividers (Line5, Line6):
# name, vertical, position across, from, to.
GAME_LINES = [
    ("Line1", True, 176, 72, 176),
    ("Line2", True, 216, 72, 176),
    ("Line3", False, 104, 144, 248),
    ("Line4", False, 144, 144, 248),
    ("Line5", True, 32, 24, 104),
    ("Line6", False, 56, 0, 56),
]
# The part of the client area where the grid lies, and where the scoreboard does, with room
# around each; outside them no long run of the lines' colour is looked for, so that buttons'
# edges are not taken for lines.
GRID_AREA = (136, 64, 256, 184)
SCOREBOARD_AREA = (0, 16, 64, 112)
# The about window's separator: a grey line over a white one, from x = 6 along y = 160.
ABOUT_SEPARATOR = (160, 6, 377)
GREY, WHITE = (0x80, 0x80, 0x80), (0xFF, 0xFF, 0xFF)


@dataclass
class Line:
    vertical: bool
    at: int      # the first row (or column) it fills
    width: int   # how many rows (or columns) it fills
    start: int   # its first and last pixel along its length
    end: int

    def __repr__(self):
        kind = "vertical" if self.vertical else "horizontal"
        return f"{kind} line at {self.at}, {self.width} wide, from {self.start} to {self.end}"


def lines(image, box, colour, shortest, vertical):
    """The straight lines of `colour` at least `shortest` pixels long in `box` (left, top, right,
    bottom) of `image`: adjacent runs of the colour that overlap make one line, whatever its width."""
    left, top, right, bottom = box
    pixels = image.load()
    across, along = (range(left, right), range(top, bottom)) if vertical else (range(top, bottom), range(left, right))
    found = []
    for at in across:
        start = None
        for i in list(along) + [None]:
            inked = i is not None and pixels[(at, i) if vertical else (i, at)][:3] == colour
            if inked and start is None:
                start = i
            elif not inked and start is not None:
                if i - start >= shortest:
                    found.append(Line(vertical, at, 1, start, i - 1))
                start = None
    merged = []
    for line in found:
        last = merged[-1] if merged else None
        if last and line.at == last.at + last.width and line.start <= last.end and line.end >= last.start:
            last.width += 1
            last.start, last.end = min(last.start, line.start), max(last.end, line.end)
        else:
            merged.append(line)
    return merged


def scaled_box(box, scale, origin):
    return tuple(round(origin[i % 2] + value * scale) for i, value in enumerate(box))


def game_lines(image, scale, origin, ink):
    """The six lines of a game window whose client area starts at `origin` in `image`, by name;
    a missing line is left out, and a place with more lines than one gives none of them."""
    shortest = 20 * scale
    drawn = {}
    for area, names in [(GRID_AREA, ["Line1", "Line2", "Line3", "Line4"]), (SCOREBOARD_AREA, ["Line5", "Line6"])]:
        box = scaled_box(area, scale, origin)
        for vertical in (True, False):
            wanted = [row for row in GAME_LINES if row[0] in names and row[1] == vertical]
            found = lines(image, box, ink, shortest, vertical)
            if len(found) == len(wanted):
                for row, line in zip(wanted, found):
                    drawn[row[0]] = line
    return drawn


def device_width(scale, width=1):
    """How many device pixels a line `width` pixels wide fills at `scale`: the scaled width
    rounded, halves up, and one at least, the same for every line."""
    return max(1, math.floor(width * scale + 0.5))


def misplaced(line, row, scale, origin, slack=1):
    """What is wrong with a drawn `line` against `row`, its row of the layout, at `scale`, or
    None: its place within `slack` device pixels, its device width, and its length."""
    name, vertical, position, start, end = row
    across, along = (origin[0], origin[1]) if vertical else (origin[1], origin[0])
    expected = across + position * scale
    if abs(line.at - expected) > slack:
        return f"{name} is a {line}, not at {expected:.2f}"
    if line.width != device_width(scale):
        return f"{name} is a {line}: every line at {scale} is {device_width(scale)} device pixels wide"
    if abs(line.start - (along + start * scale)) > slack + 1 or abs(line.end + 1 - (along + end * scale)) > slack + 1:
        return f"{name} is a {line}, not from {along + start * scale:.2f} to {along + end * scale:.2f}"
    return None


def squares(drawn):
    """The board's nine squares (left, top, right, bottom, the right and bottom left out) that
    the grid lines bound, each from its left and top lines on, as the cells' click areas are."""
    left, right, upper, lower = (drawn[name] for name in ("Line1", "Line2", "Line3", "Line4"))
    columns = [upper.start, left.at, right.at, upper.end + 1]
    rows = [left.start, upper.at, lower.at, left.end + 1]
    return [(columns[i % 3], rows[i // 3], columns[i % 3 + 1], rows[i // 3 + 1]) for i in range(9)]


def inside(square, drawn, margin):
    """The part of a square clear of the lines that bound it, `margin` pixels in from them."""
    width = max(line.width for line in drawn.values())
    left, top, right, bottom = square
    return (left + width + margin, top + width + margin, right - margin, bottom - margin)


def separator(image, scale, origin):
    """The about window's separator: its grey line and the white one that shows below it, or
    what is wrong with them."""
    y, start, end = ABOUT_SEPARATOR
    box = scaled_box((start - 2, y - 4, end + 2, y + 6), scale, origin)
    shortest = (end - start) * scale * 0.9
    grey = lines(image, box, GREY, shortest, False)
    white = lines(image, box, WHITE, shortest, False)
    if len(grey) != 1 or len(white) != 1:
        return f"the separator shows grey {grey} and white {white}"
    grey, white = grey[0], white[0]
    expected = origin[1] + y * scale
    if abs(grey.at - expected) > 1 or grey.width != device_width(scale):
        return f"the separator's grey is a {grey}, not {device_width(scale)} device pixels at {expected:.2f}"
    if white.at != grey.at + grey.width:
        return f"the separator's white is a {white}, not just below its grey {grey}"
    return None
