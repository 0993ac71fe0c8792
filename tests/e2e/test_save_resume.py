"""Saves a grid in progress (Ctrl+E, Oui), quits with Ctrl+Q, starts again and takes the grid
up with "Grille en cours": the letters come back, and "Memots" holds what was typed."""

from grids import Typist, answers, blacks, expect_grid, has_letter, same_letters
from screen import COMMAND3, FILE1, selected_row
from session import Session, expect, expect_bytes, parse_arguments, read_bytes


def progress_bytes(path, name, cells):
    """The progress file for `cells`: path, file name and one line per cell, CR LF, cp1252."""
    return "".join(line + "\r\n" for line in [path, name] + cells).encode("cp1252")


def main():
    arguments = parse_arguments()
    with Session("e2e_save_resume", arguments) as session:
        solution = answers(session.file("e2e_b.grd"))
        memots = session.file("Memots")
        session.step = "start the program"
        layout = session.start_program()

        session.step = "open e2e_b.grd, the second entry of the file list"
        rect = layout.rect(*FILE1)
        top, height = session.wait_for("the selected entry of the file list",
                                       lambda shot: selected_row(shot, rect))
        session.double_click((rect[0] + rect[2] // 3, top + height + height // 2))
        expect_grid(session, "e2e_b.grd with its first cell current", blacks(solution), green={0})

        session.step = "type the first row and two letters of the third"
        typist = Typist(session, solution)
        typist.first_row()
        shot, cells = expect_grid(session, "the second row's first cell current", blacks(solution), green={14})
        session.click(cells.centre(31))
        expect_grid(session, "cell 31 current", blacks(solution), green={31})
        typist.type_from(31, "oK")
        before, before_cells = expect_grid(session, "cell 33 current", blacks(solution), green={33})

        session.step = "save with Ctrl+E and answer Oui"
        session.key("ctrl+e")
        session.wait_for_dialog("Enregistrement")
        session.key("Return")
        session.wait_for_no_dialog("Enregistrement")
        session.wait_for_file("Memots")
        # The grid's full path as the program joins it (with "/"), its name, then the cells.
        expected = progress_bytes(session.file("e2e_b.grd"), "e2e_b.grd", typist.cells)

        session.step = "quit with Ctrl+Q after saving"
        session.quit_with_ctrl_q()
        expect_bytes("Memots", read_bytes(memots), expected)

        session.step = "start again"
        layout = session.start_program()
        session.step = "take the grid up with the button 'Grille en cours'"
        session.click(layout.centre(*COMMAND3))
        after, after_cells = expect_grid(session, "the saved grid, its first cell current", blacks(solution),
                                         green={0})
        lettered = {i for i in range(196) if solution[i] != "$" and has_letter(after, after_cells, i)}
        typed = {i for i in range(196) if typist.cells[i] not in ("", "$")}
        expect(lettered == typed, "letters show in cells %s, typed were %s" % (sorted(lettered), sorted(typed)))
        differ = same_letters(before, before_cells, after, after_cells)
        expect(not differ, "cells %s do not show the letters they had when saved" % differ)

        session.step = "answer Non (Alt+N) to a second save"
        session.click(after_cells.centre(33))
        expect_grid(session, "cell 33 current", blacks(solution), green={33})
        session.type("z")
        session.key("ctrl+e")
        session.wait_for_dialog("Enregistrement")
        session.key("alt+n")
        session.wait_for_no_dialog("Enregistrement")
        session.quit_with_ctrl_q()
        expect_bytes("Memots after answering Non", read_bytes(memots), expected)
    print("e2e_save_resume passed")


if __name__ == "__main__":
    main()
