// How the printed page looks: its sizes (in millimetres), fonts, colours and words.
#pragma once

#include <QColor>
#include <QString>

namespace exporting::design {

// A4 portrait with these margins on every side.
constexpr double kMarginMm = 12.0;

// The grid: cells large enough to write a letter in by hand.
constexpr double kCellMm = 9.5;
constexpr double kLabelBandMm = 6.0;    // the column letters above, the row numbers to the left
constexpr double kThinLineMm = 0.25;    // between cells
constexpr double kThickLineMm = 0.7;    // around the grid
constexpr double kLetterPt = 17.0;      // a letter in a cell
constexpr double kGridLabelPt = 10.0;   // "A" .. "N", "1" .. "14"

// The header: the file name, the level line, a rule below them.
constexpr double kTitlePt = 14.0;
constexpr double kLevelPt = 10.0;
constexpr double kHeaderMm = 12.0;
constexpr double kGapBelowGridMm = 8.0;

// The definitions: two columns below the grid; the font shrinks down to the floor to fit.
constexpr double kColumnGutterMm = 8.0;
constexpr double kDefinitionLargestPt = 10.0;
constexpr double kDefinitionFloorPt = 6.0;
constexpr double kDefinitionStepPt = 0.25;
constexpr double kParagraphGapEm = 0.35;  // between two entries, in line heights
constexpr double kHeadingGapEm = 0.5;     // below a heading

inline QString headingFamily() { return QStringLiteral("DejaVu Sans"); }
inline QString textFamily() { return QStringLiteral("DejaVu Serif"); }

inline QColor inkColor() { return QColor(0, 0, 0); }
inline QColor blackCellColor() { return QColor(0, 0, 0); }
inline QColor labelColor() { return QColor(0x40, 0x40, 0x40); }
// The solver's own letters, set apart from the printed labels.
inline QColor letterColor() { return QColor(0x10, 0x20, 0x60); }

// The words printed on the page.
inline QString acrossHeading() { return QStringLiteral("HORIZONTALEMENT"); }
inline QString downHeading() { return QStringLiteral("VERTICALEMENT"); }
inline QString continuedHeading() { return QStringLiteral("(suite)"); }
inline QString solutionTitle() { return QStringLiteral("Solution"); }
// Between two definitions of one row or column; the no-break space keeps the dash at the end
// of a line rather than at the start of the next.
inline QString definitionJoiner() { return QStringLiteral("\u00a0– "); }
// Before the definitions of row 3 or column C: "3." and "C.".
inline QString entryLabel(const QString& tag) { return tag + QLatin1Char('.'); }

}  // namespace exporting::design
