/*
 * Keeps the window's geometry and fonts in one constant table and gives them to widgets by
 * objectName. apply() looks a widget up with find() and passes the entry's rectangle and font to
 * the design functions, which do the placing. Grid cells and row labels have no entries: their
 * rectangles are computed from row and column with the same constants that size and place the grid
 * panels, so that cells and panels stay aligned.
 */
#include "window/layout.h"

#include "window/design.h"

#include <QWidget>

namespace layout {

namespace {

// The grid's top left corner in twips, shared by its picture, both panels and the row labels.
// Label4 and Label6 follow it sideways but have vertical positions of their own.
constexpr int kGridLeft = 2760;
constexpr int kGridTop = 1920;

constexpr const char* kSans = "MS Sans Serif";
constexpr Font kTitle{kSans, 12, true};
constexpr Font kList{kSans, 9.75, true};
constexpr Font kButton{kSans, 8.25, true, true};
constexpr Font kButtonUpright{kSans, 8.25, true};
constexpr Font kSmallBold{kSans, 8.25, true};
constexpr Font kSmall{kSans, 8.25, false};
constexpr Font kNone{};

// A name must stand here once, since find() stops at the first match. A button and the picture on
// it are separate entries, to be moved together: PictV (360 to 615 across) lies inside Command8
// (240 to 735).
const Control kControls[] = {
    {"Shape1", Kind::Outline, {120, 1800, 2175, 3615}, kNone},
    {"Label2", Kind::Label, {720, 240, 2415, 255}, kTitle},
    {"List1", Kind::List, {120, 600, 9255, 300}, kList},
    {"Label3", Kind::Label, {720, 840, 2415, 255}, kTitle},
    {"List2", Kind::List, {120, 1200, 9255, 300}, kList},
    {"Label7", Kind::Label, {3240, 120, 2655, 375}, {"Arial Alternative", 14.25, true, true}},
    {"Caché", Kind::Label, {5040, 120, 255, 255}, kNone},
    {"Command8", Kind::Button, {240, 1920, 495, 495}, kNone},
    {"PictV", Kind::Picture, {360, 2040, 255, 255}, kNone},
    {"PictH", Kind::Picture, {360, 2040, 255, 255}, kNone},
    {"Command6", Kind::Button, {720, 1920, 1455, 495}, kButton},
    {"Cmd3", Kind::Button, {240, 2520, 1935, 375}, kButton},
    {"Picture3", Kind::Picture, {360, 2560, 285, 240}, kNone},
    {"Command7", Kind::Button, {240, 3000, 1935, 375}, kButton},
    {"Picture2", Kind::Picture, {360, 3040, 255, 210}, kNone},
    {"Command1", Kind::Button, {240, 3480, 1935, 375}, kButton},
    {"Picture5", Kind::Picture, {360, 3520, 255, 210}, kNone},
    {"Command3", Kind::Button, {240, 3960, 1935, 375}, kButtonUpright},
    {"Picture1", Kind::Picture, {360, 4000, 210, 210}, kNone},
    {"Command4", Kind::Button, {240, 4440, 1935, 375}, kButton},
    {"Picture6", Kind::Picture, {360, 4480, 255, 240}, kNone},
    {"Command9", Kind::Button, {240, 4920, 1935, 375}, kButton},
    {"Picture4", Kind::Picture, {360, 4960, 255, 255}, kNone},
    {"Label4", Kind::Label, {kGridLeft, 1680, kGridSide, 255}, kSmallBold},
    {"Image2", Kind::Picture, {kGridLeft, kGridTop, kGridSide, kGridSide}, kNone},
    {"Cadre2", Kind::Panel, {kGridLeft, kGridTop, kGridSide, kGridSide}, kNone},
    {"cadre1", Kind::Panel, {kGridLeft, kGridTop, kGridSide, kGridSide}, kNone},
    {"Label6", Kind::Label, {kGridLeft, 5520, kGridSide, 0}, {kSans, 12, true}, true},
    // Left of the result, under the button column: the aids used, on three lines at most.
    {"AidesUtilisees", Kind::Label, {120, 5460, 2520, 630}, kSmallBold},
    // No title, but the style measures the frame's font as it paints it: Dir1's, made anyway.
    {"Frame1", Kind::Frame, {7080, 1680, 1935, 4095}, kSmall},
    {"Dir1", Kind::DirectoryList, {120, 120, 1695, 1155}, kSmall},
    {"Drive1", Kind::DriveList, {120, 120, 1695, 315}, kNone},
    {"File1", Kind::List, {120, 1320, 1695, 1230}, kSmallBold},
    {"Label5", Kind::Label, {120, 2520, 1695, 255}, kSmallBold},
    {"Label1", Kind::Label, {120, 2760, 1695, 375}, kSmallBold},
    {"Label9", Kind::Label, {120, 2760, 1695, 375}, {kSans, 9.75, true}},
    {"Label12", Kind::Label, {120, 3120, 1695, 255}, kSmallBold},
    {"Label8", Kind::Label, {120, 3360, 1695, 615}, kSmallBold},
    {"Command2", Kind::Button, {7560, 0, 1455, 255}, kNone},
    {"Command5", Kind::Button, {7800, 120, 1215, 255}, kNone},
    {"Label11", Kind::Label, {7560, 360, 1455, 255}, kNone},
    {"Text1", Kind::TextBox, {120, 0, 9255, 1455}, kSmall},
    // The author's desk, in the column the stage grows while a grid is created: beside the
    // chooser, from the top of the editor to the foot of the chooser.
    {"BureauAuteur", Kind::Panel, {design::kStageWidth, 0, kDeskColumn - 120, 5775}, kSmall},
    // The statistics of the draft, under the button column and the creation grid.
    {"Statistiques", Kind::Label, {120, 5430, 6150, 465}, {kSans, 7.5, false}},
};

}  // namespace

const Control* find(const QString& name)
{
    // The comparison is exact, case included. Names are decoded as UTF-8 because "Caché" is not
    // plain ASCII.
    for (const Control& control : kControls) {
        if (name == QString::fromUtf8(control.name))
            return &control;
    }
    return nullptr;
}

void apply(QWidget* widget)
{
    const Control* control = find(widget->objectName());
    // A debug build stops here on an unknown name; a release build leaves the widget's place and
    // font as they were.
    Q_ASSERT(control);
    if (!control)
        return;
    if (control->sizedToContents)
        design::placeSizedToContents(widget, control->twips);
    else
        design::place(widget, control->twips);
    // Without a family the entry's points, bold and italic are ignored as well.
    if (control->font.family)
        design::setFont(widget, QString::fromUtf8(control->font.family), control->font.points,
                        control->font.bold, control->font.italic);
}

QRect cellRect(grid::CellIndex index)
{
    // Relative to the panel, not the stage: column 2, row 1 gives x = 67 + 2 * 240 = 547 and y =
    // 67 + 240 = 307.
    return QRect(kGridMargin + kCellPitch * grid::columnOf(index),
                 kGridMargin + kCellPitch * grid::rowOf(index), kCellSize, kCellSize);
}

void placeCell(QWidget* cell, grid::CellIndex index)
{
    design::place(cell, cellRect(index));
    design::setFont(cell, QString::fromUtf8(kSans), 8.25, true);
}

void placeRowLabel(QWidget* label, int row)
{
    // Relative to the stage, hence kGridTop. The label is 30 twips taller than a cell, so it
    // starts 15 above it: row 0 lies at 1920 + 67 - 15 = 1972.
    design::place(label, QRect(2400, kGridTop + kGridMargin + kCellPitch * row + (kCellSize - 255) / 2, 255, 255));
    design::setFont(label, QString::fromUtf8(kSmallBold.family), kSmallBold.points, kSmallBold.bold);
}

double firstColumnCentre()
{
    // Dividing by 2.0 keeps the half twip: (67 + 112.5) / 3495 is about 0.0514.
    return double(kGridMargin + kCellSize / 2.0) / kGridSide;
}

double columnPitch()
{
    // About 0.0687 of the width; column n is centred at firstColumnCentre() + n * columnPitch().
    return double(kCellPitch) / kGridSide;
}

}  // namespace layout
