"""cmake --install into a fresh prefix (a folder with a space and an accent, as a home may
have): every installed file, both validators on the menu entry and the metadata, the grid file
types with the program as their handler, then the program started by the menu entry's own
command, keeping "Memots" beside its grids, and started on a grid named as a file manager does."""

import argparse
import gzip
import os
import re
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

from installed import (APP_ID, InstalledSession, desktop_entry, exec_arguments, expect_files, run,
                       save_progress, skip_without, wait_for_black_cells)
from grids import answers, blacks
from session import expect, read_bytes

DESKTOP = "share/applications/%s.desktop" % APP_ID
METAINFO = "share/metainfo/%s.metainfo.xml" % APP_ID
ICON = "share/icons/hicolor/scalable/apps/%s.svg" % APP_ID
MANUAL = "share/man/man6/cruciverbe.6.gz"
MIME = "share/mime/packages/%s.xml" % APP_ID
GRID_TYPE = "application/x-cruciverbe-grid"
IPUZ_TYPE = "application/x-ipuz"


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", required=True, help="the build tree to install")
    parser.add_argument("--source", required=True)
    parser.add_argument("--word-list", required=True, help="the built word list, installed when it exists")
    parser.add_argument("--artefacts", required=True)
    return parser.parse_args()


def check_files(prefix, arguments):
    """The installed tree holds exactly the program, its data and its desktop files, each with the
    bytes of its source."""
    source = arguments.source
    shipped = {"Grille.hlp": os.path.join(source, "resources", "Grille.hlp")}
    grids = os.path.join(source, "resources", "grids")
    for name in os.listdir(grids):
        if name.endswith(".grd"):
            shipped[name] = os.path.join(grids, name)
    if os.path.exists(arguments.word_list):
        shipped[os.path.basename(arguments.word_list)] = arguments.word_list
    copies = {"share/cruciverbe/" + name: path for name, path in shipped.items()}
    copies[ICON] = os.path.join(source, "resources", "window_icon.svg")
    copies[METAINFO] = os.path.join(source, "packaging", APP_ID + ".metainfo.xml")
    copies[MIME] = os.path.join(source, "packaging", APP_ID + ".mime.xml")
    copies["share/doc/cruciverbe/copyright"] = os.path.join(source, "packaging", "copyright")
    expect_files("the installed tree", prefix, set(copies) | {
        "bin/cruciverbe", DESKTOP, MANUAL, "share/doc/cruciverbe/changelog.gz"})
    for installed, original in sorted(copies.items()):
        expect(read_bytes(os.path.join(prefix, installed)) == read_bytes(original),
               "%s differs from %s" % (installed, original))
    for name in ("cruciverbe.6", "changelog"):
        packed = MANUAL if name == "cruciverbe.6" else "share/doc/cruciverbe/changelog.gz"
        expect(gzip.decompress(read_bytes(os.path.join(prefix, packed))) ==
               read_bytes(os.path.join(source, "packaging", name)), "%s is not %s compressed" % (packed, name))
    expect(os.access(os.path.join(prefix, "bin", "cruciverbe"), os.X_OK), "bin/cruciverbe is not executable")


def validate(prefix):
    """Both validators, clean; the entry, the icon and the metadata name one another."""
    desktop, metainfo = os.path.join(prefix, DESKTOP), os.path.join(prefix, METAINFO)
    said = run(["desktop-file-validate", desktop], "desktop-file-validate")
    expect(not said.strip(), "desktop-file-validate: %s" % said)
    said = run(["appstreamcli", "validate", "--no-net", metainfo], "appstreamcli validate")
    problems = [line for line in said.splitlines() if re.match(r"[EW]:", line)]
    expect(not problems, "appstreamcli validate: %s" % "; ".join(problems))
    entry = desktop_entry(desktop)
    expect(entry.get("Icon") == APP_ID, "the menu entry's icon is %r, not the installed %s" % (entry.get("Icon"), ICON))
    component = ElementTree.parse(metainfo).getroot()
    expect(component.findtext("id") == APP_ID, "the metadata's id is %r" % component.findtext("id"))
    expect(component.findtext("launchable[@type='desktop-id']") == APP_ID + ".desktop",
           "the metadata does not launch %s.desktop" % APP_ID)
    return entry


def check_file_types(session, prefix, source):
    """The installed file types, in a data directory of their own as the desktop's triggers build
    it: "*.grd" and "*.ipuz" by name, ipuz also by content, and the program their handler."""
    data = os.path.join(session.work, "desktop-data")
    for folder in ("mime/packages", "applications"):
        shutil.copytree(os.path.join(prefix, "share", folder), os.path.join(data, folder))
    empty = os.path.join(session.work, "desktop-empty")
    os.mkdir(empty)
    env = dict(session.env, XDG_DATA_DIRS=data, XDG_DATA_HOME=empty, XDG_CONFIG_HOME=empty,
               XDG_CONFIG_DIRS=empty, XDG_CURRENT_DESKTOP="X-Generic")
    said = run(["update-mime-database", os.path.join(data, "mime")], "update-mime-database", env=env)
    expect(not said.strip(), "update-mime-database: %s" % said)
    run(["update-desktop-database", os.path.join(data, "applications")], "update-desktop-database", env=env)
    unnamed = os.path.join(session.work, "grille sans extension")
    shutil.copyfile(os.path.join(source, "tests", "data", "ipuz", "numbered_clues.ipuz"), unnamed)
    for path, expected in ((os.path.join(prefix, "share", "cruciverbe", "Grille05.grd"), GRID_TYPE),
                           (os.path.join(source, "tests", "data", "ipuz", "numbered_clues.ipuz"), IPUZ_TYPE),
                           (unnamed, IPUZ_TYPE)):
        said = run(["gio", "info", "--attributes=standard::content-type", path], "gio info", env=env)
        expect("standard::content-type: %s" % expected in said, "%s is not %s: %s" % (path, expected, said))
    for mime_type in (GRID_TYPE, IPUZ_TYPE):
        said = run(["xdg-mime", "query", "default", mime_type], "xdg-mime query default", env=env)
        expect(said.strip() == APP_ID + ".desktop", "xdg-mime: %s opens with %r" % (mime_type, said.strip()))


def open_named_grids(session, source):
    """The menu entry's command with a grid for its %f, a grid file then an ipuz file: each opens
    at once for solving."""
    for path in (os.path.join(session.directory, "Grille05.grd"),
                 os.path.join(source, "tests", "data", "ipuz", "clue_cells.ipuz")):
        name = os.path.basename(path)
        session.step = "start on %s named on the command line" % name
        command = session.command
        session.command = command + [path]
        try:
            session.start_program()
        finally:
            session.command = command
        if name.endswith(".grd"):
            black = blacks(answers(path))
        else:
            # The hand-written ipuz grid's black cells, as its test fixtures place them.
            black = {4, 23, 30, 48, 67, 70, 92, 101, 124, 131, 141, 163, 174, 195}
        wait_for_black_cells(session, name, black)
        session.step = "quit with Ctrl+Q"
        session.quit_with_ctrl_q()


def help_without_display(prefix):
    """--help and --version print in French and end at once, with no display to open."""
    env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.pop("QT_QPA_PLATFORM", None)
    program = os.path.join(prefix, "bin", "cruciverbe")
    for option, expected in (("--help", "Utilisation"), ("--version", "Cruciverbe 1.0.0")):
        done = subprocess.run([program, option], env=env, capture_output=True, text=True, timeout=30)
        expect(done.returncode == 0 and expected in done.stdout,
               "%s: status %d, %r %r" % (option, done.returncode, done.stdout, done.stderr))


def main():
    arguments = parse_arguments()
    skip_without("desktop-file-validate", "appstreamcli", "update-mime-database", "update-desktop-database",
                 "xdg-mime", "gio")
    with InstalledSession("install_tree", arguments.artefacts) as session:
        session.step = "cmake --install"
        prefix = os.path.join(session.work, "Mes programmes é")
        run([arguments.cmake, "--install", arguments.build, "--prefix", prefix], "cmake --install")
        check_files(prefix, arguments)
        session.step = "validate the menu entry and the metadata"
        entry = validate(prefix)
        session.command = exec_arguments(entry.get("Exec", ""))
        expect(session.command == [os.path.join(prefix, "bin", "cruciverbe")],
               "the menu entry runs %s, not the installed program" % session.command)
        session.directory = os.path.join(prefix, "share", "cruciverbe")
        session.step = "the grid file types"
        check_file_types(session, prefix, arguments.source)
        help_without_display(prefix)

        save_progress(session, os.path.join(session.directory, "Memots"))
        open_named_grids(session, arguments.source)
        expect(not os.path.exists(session.user_data("")), "a portable install wrote into the user's data directory")
    print("install_tree passed")


if __name__ == "__main__":
    main()
