"""One end-to-end run: an X server of its own, the program in a scratch program directory,
and real X input through xdotool, as a user gives it."""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from screen import GRID_BLUE, GRID_PANEL, GridCells, Layout, Shot

SKIP = 77  # ctest's skip code, when the machine lacks the X tools
BUDGET = 110  # seconds for a whole scenario, below ctest's timeout so that clean-up still runs


class Failure(Exception):
    pass


def die_with_parent():
    """Run in each child before it starts: it ends when this script ends, however abruptly."""
    try:
        ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def give_up(number, frame):
    if number == signal.SIGALRM:
        raise Failure("the scenario took longer than %d s" % BUDGET)
    raise Failure("stopped by signal %d" % number)


def parse_arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the built cruciverbe executable")
    parser.add_argument("--fixtures", required=True, help="folder of the e2e_* grid files")
    parser.add_argument("--help-file", required=True, help="Grille.hlp, copied when present")
    parser.add_argument("--artefacts", required=True, help="where screenshots of failures go")
    return parser.parse_args()


class Session:
    """Owns the X server, the program directory and the running program; cleans all up."""

    def __init__(self, name, arguments):
        self.name = name
        self.arguments = arguments
        self.work = tempfile.mkdtemp(prefix="cruciverbe-e2e-")
        # A path with a space and an accent, as a user's folder may have.
        self.directory = os.path.join(self.work, "Mes grilles é")
        os.mkdir(self.directory)
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.xvfb = None
        self.program = None
        self.display = None
        self.log_path = os.path.join(self.work, "program.log")
        self.xvfb_log = os.path.join(self.work, "xvfb.log")
        self.step = "start"
        self.env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        for variable in ("QT_IM_MODULE", "XMODIFIERS", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                         "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            self.env.pop(variable, None)

    # Set-up and tear-down

    def __enter__(self):
        for tool in ("Xvfb", "xdotool", "import"):
            if shutil.which(tool) is None:
                print("SKIP: %s is missing; the end-to-end tests need Xvfb, xdotool and imagemagick" % tool)
                self.cleanup()
                sys.exit(SKIP)
        signal.signal(signal.SIGALRM, give_up)
        signal.signal(signal.SIGTERM, give_up)
        signal.alarm(BUDGET)
        try:
            self.install_program()
            self.start_xvfb()
        except BaseException:
            self.__exit__(*sys.exc_info())  # reports, cleans up and exits
            raise
        return self

    def __exit__(self, kind, error, trace):
        signal.alarm(0)
        if error is not None and kind is not SystemExit:
            self.report(error)
        self.cleanup()
        if error is not None and kind is not SystemExit:
            sys.exit(1)
        return False

    def install_program(self):
        shutil.copy2(self.arguments.program, os.path.join(self.directory, "cruciverbe"))
        if os.path.exists(self.arguments.help_file):
            shutil.copy2(self.arguments.help_file, self.directory)
        for name in sorted(os.listdir(self.arguments.fixtures)):
            if name.startswith("e2e_") and name.endswith(".grd"):
                shutil.copy2(os.path.join(self.arguments.fixtures, name), self.directory)

    def start_xvfb(self):
        # X servers started side by side (ctest -j) can take each other's socket: check that
        # this one holds its display, and start another when it does not.
        problems = []
        for attempt in range(5):
            read_end, write_end = os.pipe()
            with open(self.xvfb_log, "w") as log:
                self.xvfb = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log,
                    preexec_fn=die_with_parent)
            os.close(write_end)
            ready, _, _ = select.select([read_end], [], [], 20)
            number = os.read(read_end, 64).decode().strip() if ready else ""
            os.close(read_end)
            if number and self.answers(":" + number):
                self.display = ":" + number
                self.env["DISPLAY"] = self.display
                return
            self.xvfb.terminate()
            self.xvfb.wait(10)
            said = [line for line in tail(self.xvfb_log).splitlines() if line.strip() not in ("", "(EE)")]
            problems.append("display '%s' not its own (%s)" % (number, said[-1] if said else "no message"))
            time.sleep(0.5 + attempt)
        raise Failure("no X server could be started: %s" % "; ".join(problems))

    def answers(self, display):
        """Whether this run's own server holds `display` and takes connections."""
        if self.xvfb.poll() is not None or not listens_on(self.xvfb.pid, display):
            return False
        probe = subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(self.env, DISPLAY=display),
                               capture_output=True, timeout=20)
        return probe.returncode == 0

    def cleanup(self):
        for process in (self.program, self.xvfb):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(10)
        shutil.rmtree(self.work, ignore_errors=True)

    def report(self, error):
        print("FAILED at step '%s': %s" % (self.step, error), file=sys.stderr)
        os.makedirs(self.arguments.artefacts, exist_ok=True)
        if self.display is not None and self.xvfb.poll() is None:
            boxes = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=self.env,
                                   capture_output=True, text=True, timeout=20).stdout.split()
            titles = [subprocess.run(["xdotool", "getwindowname", box], env=self.env, capture_output=True,
                                     text=True, timeout=20).stdout.strip() for box in boxes]
            titles = [title for title in titles if title.strip()]
            if titles:
                print("Windows showing: %s" % ", ".join(repr(title) for title in titles), file=sys.stderr)
            path = os.path.join(self.arguments.artefacts, "%s-failure.png" % self.name)
            try:
                Shot.take(self.display).save_png(path)
                print("Screenshot of the failure: %s" % path, file=sys.stderr)
            except (subprocess.SubprocessError, OSError, ValueError) as problem:
                print("No screenshot: %s" % problem, file=sys.stderr)
        if self.xvfb is not None and self.xvfb.poll() is not None:
            print("The X server ended (status %s): %s" % (self.xvfb.returncode, tail(self.xvfb_log)),
                  file=sys.stderr)
        text = tail(self.log_path)
        if text.strip():
            print("Program output:\n" + text, file=sys.stderr)

    # The program

    def start_program(self):
        """Starts the program from another working directory, as a desktop launcher may;
        returns the window's layout once it shows."""
        log = open(self.log_path, "a")
        self.program = subprocess.Popen([os.path.join(self.directory, "cruciverbe")], cwd=self.work,
                                        env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                        preexec_fn=die_with_parent)
        log.close()
        # The window may show at its restored size for a moment before it fills the screen:
        # the layout counts once two screenshots in a row agree on it.
        last = []

        def settled(shot):
            layout = Layout.find(shot)
            stage = layout.stage if layout else None
            agreed = stage is not None and last == [stage]
            last[:] = [stage]
            return layout if agreed else None
        return self.wait_for("the program's window", settled, timeout=60)

    def quit_with_ctrl_q(self, timeout=15):
        """Quits with Ctrl+Q and expects a clean end."""
        self.key("ctrl+q")
        try:
            status = self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+Q did not end the program within %d s" % timeout)
        self.program = None
        expect(status == 0, "the program ended with status %s" % status)

    def file(self, name):
        return os.path.join(self.directory, name)

    # Looking

    def shot(self):
        self.expect_own_server()
        return Shot.take(self.display)

    def wait_for(self, what, probe, timeout=20):
        """Screenshots until `probe(shot)` gives a true value, which is returned."""
        deadline = time.monotonic() + timeout
        while True:
            if self.program is not None and self.program.poll() is not None:
                raise Failure("the program ended (status %s) while waiting for %s"
                              % (self.program.returncode, what))
            result = probe(self.shot())
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure("%s did not show within %d s" % (what, timeout))
            time.sleep(0.2)

    def wait_for_grid(self, what, probe=lambda shot, cells: True, timeout=20):
        """Waits until the solving grid shows and `probe(shot, cells)` holds."""
        def look(shot):
            layout = Layout.find(shot)
            panel = None
            if layout is not None:
                x, y, w, h = layout.rect(*GRID_PANEL)
                panel = shot.bbox(GRID_BLUE, (x - 2, y - 2, w + 4, h + 4))
            cells = GridCells.find(shot, panel) if panel else None
            return (shot, cells) if cells is not None and probe(shot, cells) else None
        return self.wait_for(what, look, timeout)

    def window_titled(self, title):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                               env=self.env, capture_output=True, text=True, timeout=20)
        ids = found.stdout.split()
        return ids[-1] if ids else None

    def focused_window(self):
        found = subprocess.run(["xdotool", "getwindowfocus"], env=self.env, capture_output=True,
                               text=True, timeout=20)
        return found.stdout.strip()

    def wait_for_dialog(self, title, timeout=20):
        """Waits until the dialog titled `title` shows and holds the keyboard focus."""
        deadline = time.monotonic() + timeout
        while True:
            if self.program is not None and self.program.poll() is not None:
                raise Failure("the program ended while waiting for the box '%s'" % title)
            window = self.window_titled(title)
            if window and self.focused_window() == window:
                time.sleep(0.2)  # let the box finish its first paint and take its default button
                return window
            if time.monotonic() > deadline:
                raise Failure("no box titled '%s' took the focus within %d s" % (title, timeout))
            time.sleep(0.1)

    def wait_for_file(self, name, timeout=20):
        """Waits until the program directory holds `name` (written whole: the program
        replaces files in one step); returns its bytes."""
        deadline = time.monotonic() + timeout
        while not os.path.exists(self.file(name)):
            if time.monotonic() > deadline:
                raise Failure("no %s was written within %d s; the program directory holds %s"
                              % (name, timeout, sorted(os.listdir(self.directory))))
            time.sleep(0.1)
        return read_bytes(self.file(name))

    def wait_for_no_dialog(self, title, timeout=20):
        deadline = time.monotonic() + timeout
        while self.window_titled(title):
            if time.monotonic() > deadline:
                raise Failure("the box '%s' is still open after %d s" % (title, timeout))
            time.sleep(0.1)

    # Acting, with real X input only

    def xdotool(self, *arguments):
        self.expect_own_server()
        subprocess.run(["xdotool", *arguments], env=self.env, check=True, timeout=120)

    def expect_own_server(self):
        # Once it ends, a server started beside it may get its display number: input must
        # not go there.
        if self.xvfb.poll() is not None:
            raise Failure("the X server ended (status %s)" % self.xvfb.returncode)

    def click(self, point, repeat=1):
        x, y = point
        self.xdotool("mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", "1")

    def double_click(self, point):
        self.click(point, repeat=2)

    def type(self, text):
        # xdotool types a character that no key carries (é on a US keyboard) by binding a spare
        # key for a moment: the program must read the new keymap before the binding goes, so
        # such characters go one by one, slowly, which holds on a loaded machine too.
        for plain, character in re.findall(r"([\x20-\x7e]*)([^\x20-\x7e]?)", text):
            if plain:
                self.xdotool("type", "--delay", "40", plain)
            if character:
                self.xdotool("type", "--delay", "400", character)

    def create_grid(self, name):
        """Ctrl+R, `name` for the new grid, and the box titled "Créer" answered."""
        self.key("ctrl+r")
        self.wait_for_dialog("Nouvelle Grille")
        self.key("ctrl+a")
        self.type(name)
        self.key("Return")
        self.wait_for_dialog("Créer")
        self.key("Return")
        self.wait_for_no_dialog("Créer")

    def key(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def set_layout(self, layout):
        """Switches the keyboard layout; False when the machine cannot."""
        if shutil.which("setxkbmap") is None:
            return False
        done = subprocess.run(["setxkbmap", "-display", self.display, layout], env=self.env,
                              capture_output=True, timeout=20)
        time.sleep(1)  # the program reads the new keymap from the server's notification
        return done.returncode == 0


def listens_on(pid, display):
    """Whether process `pid` owns the abstract socket of the local X display `display`, the
    one clients try first (a server starting beside it may unlink the socket file)."""
    name = "@/tmp/.X11-unix/X" + display[1:]
    with open("/proc/net/unix") as table:
        rows = [line.split() for line in table.readlines()[1:]]
    sockets = {"socket:[%s]" % row[6] for row in rows if len(row) > 7 and row[7] == name}
    for fd in os.listdir("/proc/%d/fd" % pid):
        try:
            if os.readlink("/proc/%d/fd/%s" % (pid, fd)) in sockets:
                return True
        except OSError:
            continue
    return False


def tail(path, size=3000):
    try:
        with open(path, errors="replace") as source:
            return source.read()[-size:]
    except OSError:
        return ""


def read_bytes(path):
    with open(path, "rb") as source:
        return source.read()


def expect_bytes(what, actual, expected):
    if actual == expected:
        return
    lines_actual, lines_expected = actual.split(b"\r\n"), expected.split(b"\r\n")
    for number, (got, wanted) in enumerate(zip(lines_actual, lines_expected), 1):
        if got != wanted:
            raise Failure("%s: line %d is %r, expected %r" % (what, number, got, wanted))
    raise Failure("%s: %d lines (%d bytes), expected %d lines (%d bytes)"
                  % (what, len(lines_actual), len(actual), len(lines_expected), len(expected)))


def expect(condition, message):
    if not condition:
        raise Failure(message)
