"""The windows' places as the robots click and read them: pixels at 96 dpi (the layout's twips
/ 15), from a window's client area, the menu bar left out, which a display scale multiplies.
Points are the middles of controls; boxes are left, top, right, bottom."""

SPLASH_SIZE = (484, 309)
MODE_CLIENT = (312, 213)
TWO_PLAYER_CLIENT = (312, 226)
VERSUS_CLIENT = (319, 256)
ABOUT_CLIENT = (382, 237)

# The mode selection's buttons.
MODE_TWO_PLAYER = (52, 156)
MODE_VERSUS = (156, 156)

# A game window's buttons and, in the computer window, its levels and "Empieza el usuario".
RESTART = (240, 40)
SWITCH_WINDOW = (188, 8)
LEVELS = [("Dificultad baja", (16, 128)), ("Dificultad media", (16, 152)), ("Dificultad alta", (16, 176))]
USER_OPENS = (20, 204)

# The cells' left and top edges, by column and by row.
CELL_LEFT = [144, 184, 224]
CELL_TOP = [72, 104, 144]

# The headings "X" and "O" above the scores, drawn in the cells' face, and the scores below
# them: their top-left corners, and the headings' boxes.
MARK_X = (8, 24)
MARK_O = (40, 24)
HEADINGS = {"X": (8, 24, 25, 49), "O": (40, 24, 57, 49)}
SCORE_X = (8, 64)
SCORE_O = (40, 64)

# The about window's "Info del sisitema...".
ABOUT_SYSINFO = (325, 215)
