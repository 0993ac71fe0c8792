"""What a screen reader gets from the window, read from the AT-SPI tree as Orca reads it: the
program on an X server and a D-Bus session of its own, started on an ipuz grid with two saved
letters; each cell named by its place and state, the lists, panels, pictures and buttons named,
and the names following a typed letter and a change of direction."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_MARK = "CRUCIVERBE_A11Y_BUS"
# The hand-written fixture's black cells and its two saved letters.
BLACK = {4, 23, 30, 48, 67, 70, 92, 101, 124, 131, 141, 163, 174, 195}
SAVED = {0: "E", 1: "S"}
NBSP = "\u00a0"


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def cell_name(index, letter=None):
    place = "Ligne %d, colonne %s" % (index // 14 + 1, "ABCDEFGHIJKLMN"[index % 14])
    if index in BLACK:
        return place + ", case noire"
    return place + (", lettre %s" % letter if letter else ", vide")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def poll(what, probe, timeout=30):
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("%s: not within %d s" % (what, timeout))
        time.sleep(0.2)


def find_application(pyatspi):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Cruciverbe":
            return application
    return None


def named(root, role, name):
    return [node for node in walk(root) if node.getRoleName() == role and node.name == name]


def solving_cells(root):
    frames = named(root, "frame", "Grille à résoudre")
    if len(frames) != 1:
        return []
    return [child for child in walk(frames[0]) if child.getRoleName() == "text"]


def check_tree(pyatspi, application):
    cells = poll("the 196 cells of the solving grid", lambda: solving_cells(application) if len(solving_cells(application)) == 196 else None)
    names = [cell.name for cell in cells]
    expected = [cell_name(i, SAVED.get(i)) for i in range(196)]
    wrong = [(i, names[i], expected[i]) for i in range(196) if names[i] != expected[i]]
    expect(not wrong, "cells named wrong (index, name, expected): %s" % wrong[:5])

    for role, name in (("list", "Définitions horizontales"), ("list", "Définitions verticales"),
                       ("list", "Fichiers"), ("list", "Répertoires"), ("combo box", "Lecteurs"),
                       ("frame", "Grille à créer"), ("text", "Définitions de la grille créée"),
                       ("push button", "Changer le sens de déplacement"),
                       ("push button", "Sens de déplacement%s: horizontal" % NBSP),
                       ("filler", "Déplacement horizontal"), ("filler", "Déplacement vertical"),
                       ("filler", "Couverture de Cruciverbe")):
        expect(named(application, role, name), "no %s named %r" % (role, name))
    # Both lists of the main window and both of the panel "Toutes les définitions".
    for name in ("Définitions horizontales", "Définitions verticales"):
        expect(len(named(application, "list", name)) == 2, "not two lists named %r" % name)
    for caption in ("Enregistrer", "Créer", "Contrôler", "Grille en cours", "Aide", "Quitter"):
        expect(named(application, "push button", caption), "no button named %r" % caption)
        expect(named(application, "filler", caption), "no picture named %r beside its button" % caption)
    buttons = [node.name for node in walk(application) if node.getRoleName() == "push button"]
    padded = [name for name in buttons if not name or name != name.strip()]
    expect(not padded, "buttons without a name or with padding: %r" % padded)
    lists = [node.name for node in walk(application) if node.getRoleName() == "list" and
             node.parent is not None and node.parent.getRoleName() != "combo box"]
    expect(all(lists), "unnamed lists: %r" % lists)
    return cells


def check_changes(pyatspi, application, cells, environment):
    # A letter typed in the empty cell C1 renames it at once; A1 keeps its saved letter.
    cells[2].queryComponent().grabFocus()
    # On a loaded machine the focus takes its time: type only once C1 has it.
    poll("cell C1 focused", lambda: cells[2].getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "50", "t"], env=environment, check=True)
    poll("cell C1 named after the typed T", lambda: cells[2].name == cell_name(2, "T"))
    expect(cells[0].name == cell_name(0, "E"), "cell A1 is %r" % cells[0].name)
    button = named(application, "push button", "Sens de déplacement%s: horizontal" % NBSP)[0]
    button.queryAction().doAction(0)
    poll("the direction button named vertical",
         lambda: named(application, "push button", "Sens de déplacement%s: vertical" % NBSP))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True, help="tests/data")
    arguments = parser.parse_args()
    tools = ("Xvfb", "xdotool", "dbus-run-session")
    missing = [tool for tool in tools if shutil.which(tool) is None]
    try:
        import pyatspi
    except ImportError:
        missing.append("python3-pyatspi")
    if missing:
        print("SKIP: %s missing" % ", ".join(missing))
        return SKIP
    if os.environ.get(BUS_MARK) != "1":
        # A D-Bus session of our own, so that the accessibility bus is ours too.
        return subprocess.call(["dbus-run-session", "--", sys.executable, "-B"] + sys.argv,
                               env=dict(os.environ, **{BUS_MARK: "1"}))

    work = tempfile.mkdtemp(prefix="cruciverbe-a11y-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    grid = os.path.join(work, "À la main.ipuz")
    shutil.copyfile(os.path.join(arguments.data, "ipuz", "numbered_clues.ipuz"), grid)
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1366x768x24"],
                              pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    program = None
    try:
        display = ":" + os.read(read_end, 64).decode().strip()
        environment = dict(os.environ, DISPLAY=display, HOME=work, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            environment.pop(variable, None)
        program = subprocess.Popen([arguments.program, grid], env=environment, cwd=work)
        application = poll("the program on the accessibility bus", lambda: find_application(pyatspi))
        cells = check_tree(pyatspi, application)
        check_changes(pyatspi, application, cells, environment)
    except Failure as failure:
        print("FAILED: %s" % failure)
        return 1
    finally:
        if program is not None:
            program.terminate()
            program.wait(10)
        server.terminate()
        server.wait(10)
        shutil.rmtree(work, ignore_errors=True)
    print("accessible names passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
