"""The installed program as a user meets it: started by its menu entry's command, with a home
of its own, under an X server of its own and driven by real X input (the end-to-end helpers)."""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))

from grids import Typist, answers, blacks, expect_grid, has_letter, look  # noqa: E402
from screen import COMMAND3, FILE1, Layout, list_entries  # noqa: E402
from session import SKIP, Failure, Session, die_with_parent, expect, expect_bytes, read_bytes  # noqa: E402

APP_ID = "fr.cruciverbe.Cruciverbe"


def skip_without(*tools):
    """Ends the test as skipped when one of `tools` is missing."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print("SKIP: %s missing" % ", ".join(missing))
        sys.exit(SKIP)


def run(command, what, **options):
    """Runs `command`; fails with its output when it does not succeed."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **options)
    if done.returncode != 0:
        raise Failure("%s failed (status %d):\n%s" % (what, done.returncode, done.stdout[-4000:]))
    return done.stdout


def files_under(root):
    """Every file (and link) below `root`, as paths relative to it."""
    found = set()
    for directory, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(directory, name), root))
    return found


def expect_files(what, root, expected):
    found = files_under(root)
    expect(found == expected, "%s: unexpected %s, missing %s" % (what, sorted(found - expected),
                                                                  sorted(expected - found)))


def desktop_entry(path):
    """The keys of the [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as source:
        for line in source.read().splitlines():
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key.strip()] = value
    return keys


def exec_arguments(value):
    """The command line of an Exec value, unescaped as a desktop does: first the string escapes,
    then the quoting of arguments; field codes other than %% are left out."""
    plain, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            plain.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1]))
            i += 2
        else:
            plain.append(value[i])
            i += 1
    text = "".join(plain)
    arguments, current, quoted, started, i = [], [], False, False, 0
    while i < len(text):
        c = text[i]
        if quoted and c == "\\" and i + 1 < len(text) and text[i + 1] in "\"`$\\":
            current.append(text[i + 1])
            i += 1
        elif c == '"':
            quoted, started = not quoted, True
        elif c in " \t" and not quoted:
            if started:
                arguments.append("".join(current))
            current, started = [], False
        elif c == "%" and i + 1 < len(text):
            if text[i + 1] == "%":
                current.append("%")
                started = True
            i += 1
        else:
            current.append(c)
            started = True
        i += 1
    expect(not quoted, "unbalanced quotes in Exec=%s" % value)
    if started:
        arguments.append("".join(current))
    return arguments


def progress_bytes(path, name, cells):
    """"Memots" for `cells`: the grid's path, its file name and one line per cell, CR LF, cp1252."""
    return "".join(line + "\r\n" for line in [path, name] + cells).encode("cp1252")


class InstalledSession(Session):
    """A session on an installed program: `command` starts it, `directory` holds its grids, and
    HOME is a fresh directory with no data directory in it yet."""

    def __init__(self, name, artefacts):
        super().__init__(name, argparse.Namespace(artefacts=artefacts))
        self.command = None
        self.home = os.path.join(self.work, "home")
        os.mkdir(self.home)
        self.env["HOME"] = self.home
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            self.env.pop(variable, None)

    def install_program(self):
        pass  # the caller installs into self.work and sets command and directory

    def start_program(self):
        log = open(self.log_path, "a")
        self.program = subprocess.Popen(self.command, cwd=self.work, env=self.env, stdout=log,
                                        stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        log.close()
        return self.wait_for("the program's window", lambda shot: Layout.find(shot), timeout=60)

    def user_data(self, name):
        """`name` in the user's data directory, as the desktop's defaults place it."""
        return os.path.join(self.home, ".local", "share", "Cruciverbe", name)

    def wait_for_path(self, path, timeout=20):
        deadline = time.monotonic() + timeout
        while not os.path.exists(path):
            if time.monotonic() > deadline:
                raise Failure("no %s was written within %d s" % (path, timeout))
            time.sleep(0.1)


def wait_for_black_cells(session, what, black):
    """Waits for the solving grid with black cells at `black` and nowhere else; which cell is
    current is the solving rules' business, not the install's."""
    return session.wait_for_grid(what, lambda shot, cells: all(
        (look(shot, cells, i)[0] == "black") == (i in black) for i in range(196)))


def save_progress(session, memots, listed=None):
    """Starts the program, opens the first grid of its file list (the first shipped grid, found
    only if the program found its data), types three letters and saves with Ctrl+E and Oui.
    Expects "Memots" at `memots`, holding what a portable copy writes, the grid named in
    `listed` (the folder the file list shows, by default the program's); returns the typist."""
    solution = answers(os.path.join(session.directory, "Grille01.grd"))
    grid = os.path.join(listed or session.directory, "Grille01.grd")
    session.step = "start the program"
    layout = session.start_program()
    session.step = "open the first installed grid from the file list"
    file1 = layout.rect(*FILE1)
    session.wait_for("the installed grids in the file list", lambda s: list_entries(s, file1))
    # Start-up makes the first grid the file list's current entry and gives the list the keyboard.
    session.key("Return")
    black = blacks(solution)
    shot, cells = wait_for_black_cells(session, "Grille01.grd", black)

    session.step = "type three letters from the first white cell"
    typist = Typist(session, solution)
    start = typist.next_white(0)
    session.click(cells.centre(start))
    expect_grid(session, "cell %d current" % start, black, green={start})
    typist.type_from(start, "mOt")
    typed = [i for i in range(196) if typist.cells[i] not in ("", "$")]
    session.wait_for_grid("the typed letters", lambda s, c: all(has_letter(s, c, i) for i in typed))

    session.step = "save with Ctrl+E and answer Oui"
    session.key("ctrl+e")
    session.wait_for_dialog("Enregistrement")
    session.key("Return")
    session.wait_for_no_dialog("Enregistrement")
    session.wait_for_path(memots)
    session.step = "quit with Ctrl+Q after saving"
    session.quit_with_ctrl_q()
    # The grid's full path as the program joins it (with "/"), its name, then the cells.
    expect_bytes("Memots", read_bytes(memots), progress_bytes(grid, "Grille01.grd", typist.cells))
    return typist


def resume_progress(session, typist):
    """Starts the program again and takes the saved grid up with "Grille en cours"."""
    session.step = "start again"
    layout = session.start_program()
    session.step = "take the grid up with the button 'Grille en cours'"
    session.click(layout.centre(*COMMAND3))
    solution = typist.solution
    shot, cells = wait_for_black_cells(session, "the saved grid", blacks(solution))
    lettered = {i for i in range(196) if solution[i] != "$" and has_letter(shot, cells, i)}
    typed = {i for i in range(196) if typist.cells[i] not in ("", "$")}
    expect(lettered == typed, "letters show in cells %s, typed were %s" % (sorted(lettered), sorted(typed)))
    session.step = "quit with Ctrl+Q"
    session.quit_with_ctrl_q()


def export_first_pdf(session, folder, screenshot=None):
    """Starts the program, opens the first grid of its file list and exports it in PDF through
    the menu, taking the folder and name the dialog proposes; expects the PDF in `folder`."""
    session.step = "start the program to export"
    layout = session.start_program()
    file1 = layout.rect(*FILE1)
    session.wait_for("the grids in the file list", lambda s: list_entries(s, file1))
    session.key("Return")
    session.wait_for_grid("the first grid")
    session.step = "Fichier, Exporter en PDF…"
    x, y, _, _ = layout.stage
    session.click((x + 20, y // 2))
    time.sleep(0.5)
    session.key("p")  # the entry's mnemonic: it is highlighted, and taken with Return when not yet
    time.sleep(0.5)
    if session.window_titled("Exporter la grille en PDF") is None:
        session.key("Return")
    session.wait_for_dialog("Exporter la grille en PDF")
    session.key("Return")  # the page options as proposed
    time.sleep(1)  # the file dialog bears the same title
    session.wait_for_dialog("Exporter la grille en PDF")
    if screenshot:
        session.shot().save_png(screenshot)
    session.key("Return")  # the folder and name proposed
    pdf = os.path.join(folder, "Grille01.pdf")
    session.wait_for_path(pdf)
    session.step = "quit with Ctrl+Q after the export"
    session.quit_with_ctrl_q()
    with open(pdf, "rb") as written:
        expect(written.read(5) == b"%PDF-", "%s is no PDF" % pdf)
