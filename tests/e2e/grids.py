"""What the user sees and types on the test grids: answers, typing, and cell looks."""

from screen import BLACK, GREEN, WHITE, is_dark, is_red
from session import Failure, expect


def answers(path):
    """The 196 answers of a grid file whose 14 first lines hold its cells."""
    with open(path, "rb") as source:
        lines = source.read().decode("cp1252").split("\r\n")
    cells = [cell for line in lines[:14] for cell in line.split(",")]
    expect(len(cells) == 196, "%s does not hold 14 rows of 14 cells" % path)
    return cells


def blacks(cells):
    return {i for i, cell in enumerate(cells) if cell == "$"}


def look(shot, cells, index):
    """'black', 'green', 'white' or '?' by the cell's background, and whether red ink shows."""
    rect = cells.inner(index)
    colour = "?"
    for name, rgb in (("black", BLACK), ("green", GREEN), ("white", WHITE)):
        if shot.share(rect, lambda r, g, b: (r, g, b) == rgb) > 0.6:
            colour = name
            break
    return colour, shot.share(rect, is_red) > 0.01


def grid_looks(shot, cells, black, green=(), red=()):
    """Differences between the cells on screen and the expected backgrounds and red letters."""
    problems = []
    for i in range(196):
        colour, inked = look(shot, cells, i)
        wanted = "black" if i in black else "green" if i in green else "white"
        if colour != wanted:
            problems.append("cell %d is %s, expected %s" % (i, colour, wanted))
        if inked != (i in red):
            problems.append("cell %d %s red letter" % (i, "has a" if inked else "lacks its"))
    return problems


def expect_grid(session, what, black, green=(), red=(), timeout=20):
    """Waits until the solving grid shows the expected looks; returns (shot, cells)."""
    last = []

    def probe(shot, cells):
        last[:] = grid_looks(shot, cells, black, green, red)
        return not last
    try:
        return session.wait_for_grid(what, probe, timeout)
    except Failure as failure:
        raise Failure("%s; %s" % (failure, "; ".join(last[:6]) or "no 14 x 14 grid found"))


def ink_mask(shot, rect):
    x0, y0, w, h = rect
    return {(x - x0, y - y0) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
            if is_dark(*shot.pixel(x, y))}


def has_letter(shot, cells, index):
    return len(ink_mask(shot, cells.inner(index))) > 8


def same_letters(before, before_cells, after, after_cells):
    """Cells whose letter differs between two screenshots of the grid."""
    differ = []
    for i in range(196):
        a = ink_mask(before, before_cells.inner(i))
        b = ink_mask(after, after_cells.inner(i))
        if len(a ^ b) > max(6, len(a | b) // 8):
            differ.append(i)
    return differ


class Typist:
    """Types into the solving grid as a user does, and keeps what each cell should now hold."""

    def __init__(self, session, solution):
        self.session = session
        self.solution = solution
        self.cells = ["$" if cell == "$" else "" for cell in solution]
        self.dead_keys = None  # True once a dead-key accent was typed, False when skipped

    def type_from(self, start, text):
        """Types `text` with the focus on white cell `start`, in the horizontal mode."""
        self.session.type(text)
        self.record(start, text.upper())

    def record(self, start, letters):
        """The focus moves on after each letter, over black cells."""
        index = start
        for letter in letters:
            while self.cells[index] == "$":
                index += 1
            self.cells[index] = letter
            index += 1

    def next_white(self, index):
        while index < 196 and self.cells[index] == "$":
            index += 1
        return index

    def first_row(self):
        """The first row, typed with Shift for capitals and both kinds of accent:
        'é' through xdotool's own key mapping, 'ê' as a dead key on a French keyboard."""
        self.type_from(0, "Pé")
        self.type_from(2, "tE")
        self.type_from(5, "Bell")
        if self.session.set_layout("fr"):
            self.session.key("dead_circumflex", "e")
            self.session.set_layout("us")
            self.record(9, "Ê")
            self.dead_keys = True
        else:
            print("SKIP (step): setxkbmap is missing, so no dead key is typed; 'e' instead of 'ê'")
            self.type_from(9, "e")
            self.dead_keys = False
        self.type_from(11, "EsT")

    def wrong_cells(self):
        return {i for i in range(196) if self.cells[i] != self.solution[i]}
