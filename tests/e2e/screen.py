"""Screenshots of the X display and where the window's controls lie on them."""

import subprocess

TEAL = (0, 192, 192)       # the window's background
GRID_BLUE = (0, 0, 192)    # the solving grid's panel, seen between the cells
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)
BLACK = (0, 0, 0)

# The design, in twips: scaled uniformly and centred in the client area.
STAGE_WIDTH, STAGE_HEIGHT = 9495, 5895
DESK_COLUMN = 3000  # the column the stage grows on its right while a grid is created
TWIPS_PER_PIXEL = 15
GRID_PANEL = (2760, 1920, 3495, 3495)
GRID_MARGIN, CELL_PITCH, CELL_SIZE = 67, 240, 225


class Shot:
    """One screenshot of the whole screen, RGB."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def take(cls, display):
        done = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"],
                              capture_output=True, timeout=30)
        if done.returncode != 0:
            raise OSError("no screenshot of %s: %s" % (display, done.stderr.decode(errors="replace").strip()))
        return cls.from_ppm(done.stdout)

    @classmethod
    def from_ppm(cls, ppm):
        fields, pos = [], 0
        while len(fields) < 4:  # magic, width, height, maximum, with comments skipped
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("unexpected screenshot format %r" % fields)
        width, height = int(fields[1]), int(fields[2])
        data = ppm[pos + 1:pos + 1 + 3 * width * height]
        return cls(width, height, data)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def _row_hits(self, y, x0, x1, pattern):
        """First and last x in [x0, x1) whose colour is `pattern`, or None."""
        start, end = 3 * (y * self.width + x0), 3 * (y * self.width + x1)
        first = self.data.find(pattern, start, end)
        while first != -1 and (first - start) % 3:
            first = self.data.find(pattern, first + 1, end)
        if first == -1:
            return None
        last = self.data.rfind(pattern, start, end)
        while (last - start) % 3:
            last = self.data.rfind(pattern, start, last + 2)
        return (first - start) // 3 + x0, (last - start) // 3 + x0

    def bbox(self, colour, region=None):
        """The smallest (x, y, width, height) holding every pixel of exactly `colour`."""
        x0, y0, w, h = region or (0, 0, self.width, self.height)
        pattern = bytes(colour)
        left = top = right = bottom = None
        for y in range(y0, y0 + h):
            hits = self._row_hits(y, x0, x0 + w, pattern)
            if hits is None:
                continue
            top = y if top is None else top
            bottom = y
            left = hits[0] if left is None else min(left, hits[0])
            right = hits[1] if right is None else max(right, hits[1])
        if top is None:
            return None
        return left, top, right - left + 1, bottom - top + 1

    def pixels(self, rect):
        x0, y0, w, h = rect
        for y in range(y0, y0 + h):
            row = self.data[3 * (y * self.width + x0):3 * (y * self.width + x0 + w)]
            for i in range(0, len(row), 3):
                yield row[i], row[i + 1], row[i + 2]

    def share(self, rect, test):
        """The part of the pixels of `rect` that pass `test(r, g, b)`."""
        values = list(self.pixels(rect))
        return sum(1 for p in values if test(*p)) / max(1, len(values))

    def save_png(self, path):
        """Writes the screenshot as a PNG (with the standard library alone)."""
        import struct
        import zlib
        raw = b"".join(b"\x00" + self.data[3 * y * self.width:3 * (y + 1) * self.width]
                       for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def is_red(r, g, b):
    return r > 190 and g < 90 and b < 90


def is_dark(r, g, b):
    return r < 110 and g < 110 and b < 110


class Layout:
    """Maps designed twips to screen pixels, from the window's teal client area."""

    def __init__(self, stage, width=STAGE_WIDTH):
        self.stage = stage
        x, y, w, h = stage
        self.scale = min(w * TWIPS_PER_PIXEL / width, h * TWIPS_PER_PIXEL / STAGE_HEIGHT)
        self.origin = (x + (w - self.px(width)) // 2, y + (h - self.px(STAGE_HEIGHT)) // 2)

    @classmethod
    def find(cls, shot, creating=False):
        """The layout of the window as it shows, `creating` when the author's desk takes its
        column."""
        stage = shot.bbox(TEAL)
        if stage is None or stage[2] < 300 or stage[3] < 200:
            return None
        return cls(stage, STAGE_WIDTH + DESK_COLUMN if creating else STAGE_WIDTH)

    def while_creating(self):
        """The same client area while a grid is created, the desk in its column."""
        return Layout(self.stage, STAGE_WIDTH + DESK_COLUMN)

    def px(self, twips):
        return int(round(twips * self.scale / TWIPS_PER_PIXEL))

    def rect(self, x, y, w, h):
        """A designed rectangle of the client area, in screen pixels."""
        left, top = self.origin[0] + self.px(x), self.origin[1] + self.px(y)
        return left, top, self.px(x + w) - self.px(x), self.px(y + h) - self.px(y)

    def centre(self, x, y, w, h):
        left, top, width, height = self.rect(x, y, w, h)
        return left + width // 2, top + height // 2


def runs(values):
    """(start, length) of each run of True in `values`."""
    found, start = [], None
    for i, value in enumerate(values + [False]):
        if value and start is None:
            start = i
        elif not value and start is not None:
            found.append((start, i - start))
            start = None
    return found


class GridCells:
    """The 196 cell rectangles of the solving grid, found between the blue grid lines."""

    def __init__(self, panel, columns, rows):
        self.panel, self.columns, self.rows = panel, columns, rows

    @classmethod
    def find(cls, shot, panel=None, background=GRID_BLUE):
        """The cells on the panel (by default the solving grid's blue one), or None while no
        14 x 14 grid shows there."""
        panel = panel or shot.bbox(GRID_BLUE)
        if panel is None:
            return None
        x, y, w, h = panel
        first = int(w * (GRID_MARGIN + CELL_SIZE / 2) / GRID_PANEL[2])
        down = [shot.pixel(x + first, y + j) != background for j in range(h)]
        rows = [(y + start, length) for start, length in runs(down)]
        if len(rows) != 14:
            return None
        across = [shot.pixel(x + i, rows[0][0] + rows[0][1] // 2) != background for i in range(w)]
        columns = [(x + start, length) for start, length in runs(across)]
        if len(columns) != 14:
            return None
        return cls(panel, columns, rows)

    def rect(self, index):
        (x, w), (y, h) = self.columns[index % 14], self.rows[index // 14]
        return x, y, w, h

    def centre(self, index):
        x, y, w, h = self.rect(index)
        return x + w // 2, y + h // 2

    def inner(self, index, inset=3):
        x, y, w, h = self.rect(index)
        return x + inset, y + inset, w - 2 * inset, h - 2 * inset


# Designed rectangles of the controls the tests use (Frame1's children made absolute).
FILE1 = (7080 + 120, 1680 + 1320, 1695, 1230)
DIR1 = (7080 + 120, 1680 + 120, 1695, 1155)
COMMAND3 = (240, 3960, 1935, 375)   # "Grille en cours"
TEXT1 = (120, 0, 9255, 1455)         # the definitions editor


def list_entries(shot, rect):
    """(top, height) of each entry that shows in a list box, top-down: the runs of pixel rows
    holding anything but the list's own background (text, or the highlight of the selection)."""
    x0, y0, w, h = rect
    inner = (x0 + 4, y0 + 3, w - 24, h - 6)  # clear of the frame and of a scroll bar
    values = list(shot.pixels(inner))
    base = max(set(values), key=values.count)
    width = inner[2]
    used = [any(p != base for p in values[row * width:(row + 1) * width]) for row in range(inner[3])]
    return [(inner[1] + start, length) for start, length in runs(used)]


def selected_row(shot, rect):
    """(top, height) of the highlighted entry of a list box, or None: the longest run of
    anything but the list's own colour along a line near its right edge, clear of the text
    (the highlight may be a gradient)."""
    x0, y0, w, h = rect
    column = [shot.pixel(x0 + w - 12, y) for y in range(y0 + 4, y0 + h - 4)]
    base = max(set(column), key=column.count)
    found = runs([p != base for p in column])
    if not found:
        return None
    start, length = max(found, key=lambda run: run[1])
    return (y0 + 4 + start, length) if length >= 8 else None
