"""The Debian package: built by CPack from a Release build configured for a system install,
checked by lintian, unpacked into a fresh root and started there with a fresh home. A grid
in progress goes into that home's data directory, never beside the program's grids, with the
bytes a portable copy writes; a second run takes it up again."""

import argparse
import glob
import os
import re
import subprocess

from installed import (APP_ID, InstalledSession, desktop_entry, exec_arguments, expect_files, export_first_pdf,
                       resume_progress, run, save_progress, skip_without)
from session import expect

# Both cores of a small machine, as the rest of the suite builds.
JOBS = "2"
EXECUTABLE = "/usr/games/cruciverbe"


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--cpack", required=True)
    parser.add_argument("--generator", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True, help="the package's own build tree, kept between runs")
    parser.add_argument("--artefacts", required=True)
    return parser.parse_args()


def build_package(arguments):
    """Configures and builds the program for a system install, and packs it; returns the .deb."""
    build = arguments.build
    run([arguments.cmake, "-S", arguments.source, "-B", build, "-G", arguments.generator,
         "-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF", "-DCRUCIVERBE_TOOLS=OFF",
         "-DCRUCIVERBE_SYSTEM_INSTALL=ON"], "configuring the package build")
    run([arguments.cmake, "--build", build, "-j", JOBS], "building the package's program")
    for old in glob.glob(os.path.join(build, "cruciverbe_*.deb")):
        os.remove(old)
    run([arguments.cpack, "-G", "DEB"], "cpack -G DEB", cwd=build)
    packages = glob.glob(os.path.join(build, "cruciverbe_*.deb"))
    expect(len(packages) == 1, "cpack made %s" % packages)
    return packages[0]


def check_package(package):
    """Lintian has nothing to say, and the control fields hold the libraries the program loads."""
    said = subprocess.run(["lintian", package], capture_output=True, text=True)
    complaints = [line for line in said.stdout.splitlines() if re.match(r"[EW]: ", line)]
    expect(said.returncode == 0 and not complaints, "lintian: %s" % ("\n".join(complaints) or said.stderr))
    field = {name: run(["dpkg-deb", "-f", package, name], "dpkg-deb -f").strip()
             for name in ("Package", "Section", "Depends", "Recommends")}
    expect(field["Package"] == "cruciverbe" and field["Section"] == "games", "control fields %s" % field)
    # The libraries come from the executable itself; the platform plug-in is loaded, not linked.
    for needed in ("libqt6widgets6", "libqt6core6", "qt6-qpa-plugins"):
        expect(re.search(r"(^|, )%s\b" % needed, field["Depends"]), "Depends lacks %s: %s" % (needed, field["Depends"]))
    # The fonts the layout was drawn with.
    expect(re.search(r"(^|, )fonts-urw-base35\b", field["Recommends"]), "Recommends lacks the URW fonts: %s"
           % field["Recommends"])


def expected_files(source, build):
    data = ["Grille.hlp"] + [name for name in os.listdir(os.path.join(source, "resources", "grids"))
                             if name.endswith(".grd")]
    if os.path.exists(os.path.join(build, "mots-francais.dat")):
        data.append("mots-francais.dat")
    return {EXECUTABLE[1:], "usr/share/applications/%s.desktop" % APP_ID,
            "usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID, "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
            "usr/share/mime/packages/%s.xml" % APP_ID,
            "usr/share/man/man6/cruciverbe.6.gz", "usr/share/doc/cruciverbe/copyright",
            "usr/share/doc/cruciverbe/changelog.gz", "usr/share/lintian/overrides/cruciverbe"} \
        | {"usr/share/cruciverbe/" + name for name in data}


def main():
    arguments = parse_arguments()
    skip_without("dpkg-deb", "dpkg-shlibdeps", "lintian", "Xvfb", "xdotool", "import")
    package = build_package(arguments)
    check_package(package)
    with InstalledSession("install_package", arguments.artefacts) as session:
        session.step = "unpack the package"
        root = os.path.join(session.work, "root")
        run(["dpkg-deb", "-x", package, root], "dpkg-deb -x")
        expect_files("the package", root, expected_files(arguments.source, arguments.build))
        entry = desktop_entry(os.path.join(root, "usr/share/applications/%s.desktop" % APP_ID))
        expect(exec_arguments(entry.get("Exec", "")) == [EXECUTABLE],
               "the menu entry runs %r, not %s" % (entry.get("Exec"), EXECUTABLE))
        session.command = [root + EXECUTABLE]
        session.directory = os.path.join(root, "usr", "share", "cruciverbe")

        memots = session.user_data("Memots")
        # The file list shows the user's own copies of the shipped grids.
        typist = save_progress(session, memots, listed=session.user_data(""))
        expect(not os.path.exists(os.path.join(session.directory, "Memots")),
               "the system install also wrote Memots beside its grids")
        resume_progress(session, typist)
        # The first export goes beside the user's copy, which the user can write.
        export_first_pdf(session, session.user_data(""),
                         os.path.join(arguments.artefacts, "install_package-export.png"))
        expect(not glob.glob(os.path.join(session.directory, "*.pdf")), "the export went beside the shipped grids")
    print("install_package passed")


if __name__ == "__main__":
    main()
