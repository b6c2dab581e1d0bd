"""The board as the robots see it: its lines, the name the program gives each cell, and the
move the robots' own circle plays against the cross."""

LINES = [(0, 1, 2), (3, 4, 5), (6, 7, 8), (0, 3, 6), (1, 4, 7), (2, 5, 8), (0, 4, 8), (2, 4, 6)]


def cell_name(index, mark):
    """The name a screen reader has for cell `index` holding `mark`, "X", "O" or ""."""
    return f"Fila {index // 3 + 1}, columna {index % 3 + 1}: {'vacía' if mark == '' else mark}"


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
