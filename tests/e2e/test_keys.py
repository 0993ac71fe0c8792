"""Keys a new user presses: a grid that starts with a black cell, a jump over a black cell and
the definitions that follow it, keys that are not letters, and Ctrl+C while a grid is created."""

import os
import shutil
import time

from grids import answers, blacks, expect_grid, has_letter, look
from screen import FILE1, GRID_PANEL, TEAL, GridCells, selected_row
from session import Failure, Session, expect, parse_arguments

# The definition lists, in designed twips, without their scroll bar.
LIST1 = (120, 600, 8800, 300)
LIST2 = (120, 1200, 8800, 300)


def is_yellow(r, g, b):
    return r > 200 and g > 200 and b < 90


def text_mask(shot, rect):
    """The yellow pixels of a definition list: its text, as drawn."""
    x0, y0, w, h = rect
    return frozenset((x - x0, y - y0) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                     if is_yellow(*shot.pixel(x, y)))


def lists_shown(session, layout):
    shot = session.shot()
    return text_mask(shot, layout.rect(*LIST1)), text_mask(shot, layout.rect(*LIST2))


def wait_for_lists(session, layout, expected, what):
    """Waits until both lists show the text `expected` held."""
    deadline = time.monotonic() + 10
    while lists_shown(session, layout) != expected:
        if time.monotonic() > deadline:
            raise Failure("the definition lists do not show %s" % what)
        time.sleep(0.2)


def main():
    arguments = parse_arguments()
    with Session("e2e_keys", arguments) as session:
        # After e2e_a.grd and e2e_b.grd in the file list.
        shutil.copy2(os.path.join(arguments.fixtures, "window_black_first.grd"), session.file("Noire.grd"))
        noire = answers(session.file("Noire.grd"))
        grid_b = answers(session.file("e2e_b.grd"))
        session.step = "start the program"
        layout = session.start_program()
        file1 = layout.rect(*FILE1)
        top, height = session.wait_for("the selected entry of the file list", lambda s: selected_row(s, file1))

        session.step = "open a grid whose first cell is black"
        session.double_click((file1[0] + file1[2] // 3, top + 2 * height + height // 2))
        shot, cells = expect_grid(session, "the first white cell current", blacks(noire), green={1})
        session.type("a")
        shot, cells = expect_grid(session, "the letter in cell 1, cell 2 current", blacks(noire), green={2})
        expect(has_letter(shot, cells, 1), "the letter typed first does not show in cell 1")

        session.step = "type a space, a digit and punctuation"
        for key, after in (("space", 3), ("7", 4), ("comma", 5), ("apostrophe", 6), ("dollar", 7)):
            session.key(key)
            shot, cells = expect_grid(session, "cell %d current after '%s'" % (after, key), blacks(noire),
                                      green={after})
            expect(not has_letter(shot, cells, after - 1), "'%s' put something into cell %d" % (key, after - 1))

        session.step = "press Alt+E"
        session.key("alt+e")
        time.sleep(0.5)
        shot, cells = expect_grid(session, "cell 7 still current after Alt+E", blacks(noire), green={7})
        expect(not has_letter(shot, cells, 7), "Alt+E typed a letter into cell 7")
        session.type("b")
        shot, cells = expect_grid(session, "the letter in cell 7", blacks(noire), green={8})
        expect(has_letter(shot, cells, 7), "the letter after Alt+E does not show in cell 7")

        session.step = "open e2e_b.grd and jump over black cell 4"
        session.double_click((file1[0] + file1[2] // 3, top + height + height // 2))
        shot, cells = expect_grid(session, "e2e_b.grd with its first cell current", blacks(grid_b), green={0})
        session.click(cells.centre(3))
        expect_grid(session, "cell 3 current", blacks(grid_b), green={3})
        at_three = lists_shown(session, layout)
        session.click(cells.centre(5))
        expect_grid(session, "cell 5 current", blacks(grid_b), green={5})
        time.sleep(0.3)
        at_five = lists_shown(session, layout)
        expect(at_five[0] and at_five[0] == at_three[0], "row 1's definition does not show for cells 3 and 5")
        expect(at_five[1] and at_five[1] != at_three[1], "columns D and F show the same definition")
        session.click(cells.centre(3))
        expect_grid(session, "cell 3 current again", blacks(grid_b), green={3})
        session.type("e")
        expect_grid(session, "the jump over cell 4 onto cell 5", blacks(grid_b), green={5})
        wait_for_lists(session, layout, at_five, "the definitions of cell 5 (column F) after the jump")

        session.step = "Ctrl+C while creating a grid"
        session.create_grid("Neuve")
        panel = layout.while_creating().rect(*GRID_PANEL)

        def creation_grid(shot):
            return GridCells.find(shot, panel, TEAL)
        creation = session.wait_for("the empty creation grid", creation_grid)
        session.click(creation.centre(0))
        session.type("x$y")

        def typed(shot):
            found = creation_grid(shot)
            return found if found and look(shot, found, 1)[0] == "black" and has_letter(shot, found, 2) else None
        session.wait_for("the letters and the black cell typed", typed)
        session.key("ctrl+c")
        time.sleep(1.5)
        expect(session.window_titled("Contrôle") is None, "Ctrl+C ran the check while a grid is created")
        shot = session.shot()
        found = typed(shot)
        expect(found and has_letter(shot, found, 0), "the grid being created lost its letters after Ctrl+C")

        session.step = "quit with Ctrl+Q"
        session.quit_with_ctrl_q()
    print("e2e_keys passed")


if __name__ == "__main__":
    main()
