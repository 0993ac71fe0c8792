"""cmake --install into a fresh prefix (a folder with a space and an accent, as a home may
have): every installed file, both validators on the menu entry and the metadata, then the
program started by the menu entry's own command, keeping "Memots" beside its grids."""

import argparse
import gzip
import os
import re
import xml.etree.ElementTree as ElementTree

from installed import (APP_ID, InstalledSession, desktop_entry, exec_arguments, expect_files, run,
                       save_progress, skip_without)
from session import expect, read_bytes

DESKTOP = "share/applications/%s.desktop" % APP_ID
METAINFO = "share/metainfo/%s.metainfo.xml" % APP_ID
ICON = "share/icons/hicolor/scalable/apps/%s.svg" % APP_ID
MANUAL = "share/man/man6/cruciverbe.6.gz"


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


def main():
    arguments = parse_arguments()
    skip_without("desktop-file-validate", "appstreamcli")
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

        save_progress(session, os.path.join(session.directory, "Memots"))
        expect(not os.path.exists(session.user_data("")), "a portable install wrote into the user's data directory")
    print("install_tree passed")


if __name__ == "__main__":
    main()
