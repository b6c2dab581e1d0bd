"""The robots' own circle player: the lines of the board and the move it plays against the cross."""

LINES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]


def winner(marks):
    for a, b, c in LINES:
        if marks[a] and marks[a] == marks[b] == marks[c]:
            return marks[a]
    return None


def choose_cell(marks):
    """The circle's move: a win, else a block, else the centre, else the first empty cell."""
    for mark in "OX":
        for line in LINES:
            values = [marks[i] for i in line]
            if values.count(mark) == 2 and values.count("") == 1:
                return line[values.index("")]
    return 4 if marks[4] == "" else marks.index("")
