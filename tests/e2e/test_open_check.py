"""Opens a grid by double-click and another by Enter, fills the second by typing (Shift for
capitals, accents typed both ways over plain answers, which the check takes as right), checks it
with Ctrl+C and reads the marks off the screen."""

from grids import Typist, answers, blacks, expect_grid, look
from screen import FILE1, GREEN, GRID_PANEL, is_red, selected_row
from session import Session, expect, parse_arguments

# A letter typed wrong on purpose, beside accents typed over plain answers, which are right.
WRONG_CELL, WRONG_LETTER = 56, "k"


def file_item(session, layout, index, selected):
    """The centre of entry `index` of the file list, measured on its highlighted entry
    `selected`: entries are of one height, top-down."""
    rect = layout.rect(*FILE1)
    top, height = session.wait_for("the selected entry of the file list",
                                   lambda shot: selected_row(shot, rect))
    return rect[0] + rect[2] // 3, top + height * (index - selected) + height // 2


def result_label(shot, cells, layout):
    """The green check result under the grid: (x, y, width, height), or None."""
    x, y, w, h = cells.panel
    below = (layout.stage[0], y + h, layout.stage[2], layout.stage[1] + layout.stage[3] - y - h)
    return shot.bbox(GREEN, below)


def main():
    arguments = parse_arguments()
    with Session("e2e_open_check", arguments) as session:
        grid_a = answers(session.file("e2e_a.grd"))
        grid_b = answers(session.file("e2e_b.grd"))
        session.step = "start the program"
        layout = session.start_program()
        x, y, width, height = layout.stage
        expect(x == 0 and width == 1920 and y < 60 and y + height == 1080,
               "the window does not fill the screen below its menu bar: client area %s" % (layout.stage,))

        session.step = "open e2e_a.grd by a double-click"
        # Start-up selects the first grid without opening it.
        session.double_click(file_item(session, layout, 0, selected=0))
        expect_grid(session, "e2e_a.grd with its first cell current", blacks(grid_a), green={0})

        session.step = "open e2e_b.grd by a click and Enter"
        first = session.wait_for("the selected grid", lambda shot: selected_row(shot, layout.rect(*FILE1)))
        session.click(file_item(session, layout, 1, selected=0))
        session.wait_for("e2e_b.grd selected", lambda shot: (
            selected_row(shot, layout.rect(*FILE1)) or first)[0] >= first[0] + first[1])
        session.key("Return")
        shot, cells = expect_grid(session, "e2e_b.grd with its first cell current", blacks(grid_b), green={0})
        expect(cells.panel[2] == cells.panel[3], "the grid panel is not square: %s" % (cells.panel,))
        expected_panel = layout.rect(*GRID_PANEL)
        expect(all(abs(a - b) <= 2 for a, b in zip(cells.panel, expected_panel)),
               "the grid panel lies at %s, not at its designed place %s" % (cells.panel, expected_panel))

        session.step = "type the grid"
        typist = Typist(session, grid_b)
        typist.first_row()
        index = typist.next_white(14)
        while index < 196:
            end = min(index + 30, 196)
            letters = "".join(WRONG_LETTER if i == WRONG_CELL else grid_b[i].lower()
                              for i in range(index, end) if grid_b[i] != "$")
            typist.type_from(index, letters)
            index = typist.next_white(end)
        accented = {1} | ({9} if typist.dead_keys else set())  # "é" and "ê" over "E"
        expect(typist.wrong_cells() == accented | {WRONG_CELL},
               "the test's own bookkeeping is off: %s" % sorted(typist.wrong_cells()))
        expected_wrong = {WRONG_CELL}
        # After the last cell the focus stays there and no cell is current.
        expect_grid(session, "the filled grid", blacks(grid_b))

        session.step = "check with Ctrl+C"
        session.key("ctrl+c")
        shot, cells = expect_grid(session, "the wrong letters in red", blacks(grid_b), red=expected_wrong)
        label = session.wait_for("the check result", lambda s: result_label(s, cells, layout))
        expect(abs((label[0] + label[2] / 2) - (cells.panel[0] + cells.panel[2] / 2)) <= 3,
               "the result label %s is not centred under the grid %s" % (label, cells.panel))
        expect(shot.share(label, is_red) > 0.02, "the result label shows no red text")
        errors_width = label[2]

        session.step = "click a wrong letter"
        session.click(cells.centre(WRONG_CELL))
        expect_grid(session, "the clicked cell current, no red left", blacks(grid_b), green={WRONG_CELL})
        shot = session.shot()
        expect(result_label(shot, cells, layout) is None, "the check result still shows after a click")
        expect(look(shot, cells, WRONG_CELL) == ("green", False), "the clicked cell is not emptied and green")

        session.step = "correct the wrong letters and check again"
        session.type(grid_b[WRONG_CELL].lower())
        expect_grid(session, "the next cell current", blacks(grid_b), green={WRONG_CELL + 1})
        current = WRONG_CELL + 1
        for cell in sorted(expected_wrong - {WRONG_CELL}):
            session.click(cells.centre(cell))
            expect_grid(session, "cell %d current" % cell, blacks(grid_b), green={cell})
            session.type(grid_b[cell].lower())
            current = typist.next_white(cell + 1)
        session.key("ctrl+c")
        shot, cells = expect_grid(session, "a grid without red letters", blacks(grid_b), green={current})
        label = session.wait_for("the check result", lambda s: result_label(s, cells, layout))
        expect(label[2] > errors_width * 1.3,
               "the result after a right grid (%d px wide) is no longer than the error count (%d px):"
               " the praise is missing" % (label[2], errors_width))

        session.step = "quit with Ctrl+Q"
        session.quit_with_ctrl_q()
    print("e2e_open_check passed")


if __name__ == "__main__":
    main()
