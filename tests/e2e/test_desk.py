"""While a grid is created: double-clicks down the author's desk bring up no hint (only the
window's own background may), and a double-click on a grid of the file list beside the desk
opens it and ends the creation."""

import time

from grids import answers, blacks, expect_grid
from screen import DESK_COLUMN, FILE1, GRID_PANEL, STAGE_WIDTH, TEAL, GridCells, selected_row
from session import Session, expect, parse_arguments

HINT_TITLE = "Info"
DESK = (STAGE_WIDTH, 0, DESK_COLUMN - 120, 5775)  # the desk's designed rectangle


def main():
    arguments = parse_arguments()
    with Session("e2e_desk", arguments) as session:
        grid_a = answers(session.file("e2e_a.grd"))
        session.step = "start the program"
        layout = session.start_program()
        session.wait_for("the first grid selected in the file list",
                         lambda shot: selected_row(shot, layout.rect(*FILE1)))

        session.step = "create a grid"
        session.create_grid("Essai")
        creating = layout.while_creating()
        panel = creating.rect(*GRID_PANEL)
        session.wait_for("the empty creation grid", lambda shot: GridCells.find(shot, panel, TEAL))

        session.step = "double-click down the author's desk"
        x, y, width, height = creating.rect(*DESK)
        for step in range(1, 12):
            session.double_click((x + width // 2, y + height * step // 12))
            time.sleep(0.3)
            expect(session.window_titled(HINT_TITLE) is None,
                   "a double-click on the desk at %d/12 of its height brought up the cover hint" % step)

        session.step = "open e2e_a.grd from the file list beside the desk"
        file1 = creating.rect(*FILE1)
        top, row = session.wait_for("the first grid still selected in the file list",
                                    lambda shot: selected_row(shot, file1))
        session.double_click((file1[0] + file1[2] // 3, top + row // 2))
        expect(session.window_titled(HINT_TITLE) is None, "the double-click on the file list brought up the hint")
        expect_grid(session, "e2e_a.grd opened, the creation ended", blacks(grid_a), green={0})
        session.quit_with_ctrl_q()
    print("e2e_desk passed")


if __name__ == "__main__":
    main()
