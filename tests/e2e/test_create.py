"""Creates a grid right after start-up: Ctrl+R, a name that exists (refused) then one without
".grd", the hint, letters and "$" typed into the grid, the level line edited, Ctrl+E; then
points the directory list at its folder again and opens the new grid from the file list."""

import os

from grids import blacks, expect_grid, has_letter, look
from screen import DIR1, FILE1, GRID_PANEL, TEAL, TEXT1, GridCells, list_entries, selected_row
from session import Failure, Session, expect, expect_bytes, parse_arguments, read_bytes

# What the author types, row by row from cell 0 in the horizontal mode.
FIRST_ROW = "Cru$ciVerbe$é$"
SECOND_ROW = "$aB"
LEVEL_LINE = "Niveau : 4 / 10 {Amélie}"   # the template's 30th line is the level line


def typed_cells():
    cells = [""] * 196
    for index, letter in enumerate(FIRST_ROW.upper() + SECOND_ROW.upper()):
        cells[index] = letter
    return cells


def main():
    arguments = parse_arguments()
    with Session("e2e_create", arguments) as session:
        existing = read_bytes(session.file("e2e_a.grd"))
        expected = read_bytes(os.path.join(arguments.fixtures, "e2e_created.grd.expected"))
        session.step = "start the program"
        layout = session.start_program()
        file1 = layout.rect(*FILE1)
        entry = session.wait_for("the first grid selected in the file list",
                                 lambda shot: selected_row(shot, file1))

        session.step = "create a grid with Ctrl+R right after start-up"
        session.key("ctrl+r")
        session.wait_for_dialog("Nouvelle Grille")
        session.key("ctrl+a")
        session.type("e2e_a.grd")
        session.key("Return")
        session.step = "refuse the name of an existing grid"
        session.wait_for_dialog("Nom de grille")
        session.key("Return")
        session.wait_for_dialog("Nouvelle Grille")
        session.key("ctrl+a")
        session.type("Essai")
        session.key("Return")
        session.wait_for_dialog("Créer")
        session.key("Return")
        session.wait_for_no_dialog("Créer")

        session.step = "fill the creation grid"
        # The author's desk takes a column of its own while the grid is created.
        creating = layout.while_creating()
        panel = creating.rect(*GRID_PANEL)

        def creation_grid(shot):
            """The cells of the creation grid, white on the window's colour."""
            return GridCells.find(shot, panel, TEAL)
        cells = session.wait_for("the empty creation grid", creation_grid)
        session.click(cells.centre(0))
        session.type(FIRST_ROW)
        session.type(SECOND_ROW)
        marks = blacks(typed_cells())

        def filled(shot):
            found = creation_grid(shot)
            return found and all((look(shot, found, i)[0] == "black") == (i in marks) for i in range(196))
        session.wait_for("black cells where '$' was typed", filled)

        session.step = "edit the level line of the definitions"
        session.click(creating.centre(*TEXT1))
        session.key("ctrl+Home", *["Down"] * 29, "Home", "shift+End")
        session.type(LEVEL_LINE)

        session.step = "save the new grid with Ctrl+E"
        session.key("ctrl+e")
        written = session.wait_for_file("Essai.grd")
        session.wait_for("the cover again, the creation grid gone", lambda s: creation_grid(s) is None)
        expect_bytes("Essai.grd", written, expected)
        expect(read_bytes(session.file("e2e_a.grd")) == existing, "e2e_a.grd was changed")

        session.step = "point the directory list at its folder again"
        dir1 = layout.rect(*DIR1)
        top, height = session.wait_for("the current folder in the directory list",
                                       lambda s: selected_row(s, dir1))
        session.double_click((dir1[0] + dir1[2] // 2, top + height // 2))
        try:
            session.wait_for("three entries in the file list", lambda s: len(list_entries(s, file1)) == 3, 10)
        except Failure:
            raise Failure("the file list shows %d entries, not e2e_a.grd, e2e_b.grd and Essai.grd: it was"
                          " not read again" % len(list_entries(session.shot(), file1)))

        session.step = "open Essai.grd from the file list"
        session.double_click((file1[0] + file1[2] // 3, entry[0] + 2 * entry[1] + entry[1] // 2))
        shot, cells = expect_grid(session, "the new grid with its black cells", marks, green={0})
        shown = [i for i in range(196) if i not in marks and has_letter(shot, cells, i)]
        expect(not shown, "the opened grid shows its answers in cells %s" % shown)
        session.step = "quit with Ctrl+Q"
        session.quit_with_ctrl_q()
    print("e2e_create passed")


if __name__ == "__main__":
    main()
