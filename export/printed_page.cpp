#include "export/printed_page.h"

#include "grid/line_words.h"
#include "grid/level_line.h"
#include "export/page_design.h"
#include "grid/grid_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

namespace exporting {

using grid::CellIndex;
namespace d = design;

namespace {

QFont fontOf(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    font.setStyleHint(family == d::textFamily() ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Without shaping no ligature replaces "fl" or "ff": the PDF's text then reads, copies
    // and searches as written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Millimetres to the device's own units.
struct Scale
{
    double perMm = 1.0;
    double operator()(double mm) const { return mm * perMm; }
};

// One entry of a definitions list: "3." and the row's definitions, joined.
struct Entry
{
    QString label;
    QString text;
};

struct DefinitionList
{
    QString heading;
    QList<Entry> entries;
};

QList<DefinitionList> definitionLists(const grid::Puzzle& puzzle, const grid::Shape& shape)
{
    DefinitionList across{d::acrossHeading(), {}};
    DefinitionList down{d::downHeading(), {}};
    for (int row = 0; row < shape.rows; ++row)
        across.entries.append({d::entryLabel(QString::number(row + 1)),
                               grid::rowDefinitions(puzzle, row).join(d::definitionJoiner())});
    for (int column = 0; column < shape.columns; ++column)
        down.entries.append({d::entryLabel(grid::columnTag(column)),
                             grid::columnDefinitions(puzzle, column).join(d::definitionJoiner())});
    return {across, down};
}

// A line of the definitions as placed in a column: a heading, or a piece of an entry (the
// label only on its first piece).
struct PlacedLine
{
    int column = 0;
    double top = 0;
    bool heading = false;
    QString label;
    QString text;
    bool fullWidth = false;  // from the column's left edge, with no room for a label
};

// The definitions laid out in a font size: their lines, column by column.
struct Flow
{
    double points = 0;
    QFont headingFont;
    QFont labelFont;
    QFont textFont;
    double labelWidth = 0;
    QList<PlacedLine> lines;
    int columnsUsed = 0;
};

// Where the columns of definitions stand: two below the grid on the first page, then two
// full-height ones on each page that follows.
class ColumnPlan
{
public:
    ColumnPlan(const Scale& mm, QSizeF content, double firstPageTop)
        : m_width((content.width() - mm(d::kColumnGutterMm)) / 2), m_gutter(mm(d::kColumnGutterMm)),
          m_firstTop(firstPageTop), m_nextTop(mm(d::kHeaderMm)), m_bottom(content.height())
    {
    }

    static int pageOf(int column) { return column / 2; }
    double width() const { return m_width; }
    double left(int column) const { return (column % 2) * (m_width + m_gutter); }
    double top(int column) const { return column < 2 ? m_firstTop : m_nextTop; }
    double bottom() const { return m_bottom; }

private:
    double m_width;
    double m_gutter;
    double m_firstTop;
    double m_nextTop;
    double m_bottom;
};

QStringList wrapped(const QString& text, const QFont& font, double width, QPaintDevice* device)
{
    QStringList pieces;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        pieces.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (pieces.isEmpty())
        pieces.append(QString());
    return pieces;
}

// Each list begins a column of its own, so that the vertical definitions stand beside the
// horizontal ones, as on the puzzle pages of French papers. `lead` (a level line too long for
// the header) comes first, above the first list.
Flow flowAt(double points, const QString& lead, const QList<DefinitionList>& lists, const ColumnPlan& plan,
            QPaintDevice* device)
{
    Flow flow;
    flow.points = points;
    flow.headingFont = fontOf(d::headingFamily(), points, true);
    flow.labelFont = fontOf(d::textFamily(), points, true);
    flow.textFont = fontOf(d::textFamily(), points);
    const QFontMetricsF headingMetrics(flow.headingFont, device);
    const QFontMetricsF labelMetrics(flow.labelFont, device);
    const QFontMetricsF textMetrics(flow.textFont, device);
    for (const DefinitionList& list : lists) {
        for (const Entry& entry : list.entries)
            flow.labelWidth = qMax(flow.labelWidth, labelMetrics.horizontalAdvance(entry.label));
    }
    flow.labelWidth += labelMetrics.horizontalAdvance(QLatin1Char(' '));

    const double lineHeight = textMetrics.lineSpacing();
    int column = -1;
    double y = 0;
    const auto room = [&](double height) {
        if (column >= 0 && y + height <= plan.bottom())
            return;
        ++column;
        y = plan.top(column);
    };
    if (!lead.isEmpty()) {
        for (const QString& piece : wrapped(lead, flow.textFont, plan.width(), device)) {
            room(lineHeight);
            flow.lines.append({column, y, false, QString(), piece, true});
            y += lineHeight;
        }
        y += lineHeight * d::kParagraphGapEm;
    }
    for (const DefinitionList& list : lists) {
        if (&list != &lists.first() || lead.isEmpty()) {
            column += 1;  // a new column for each list
            y = plan.top(column);
        } else {
            room(headingMetrics.lineSpacing() + lineHeight * (d::kHeadingGapEm + 1));
        }
        flow.lines.append({column, y, true, QString(), list.heading});
        y += headingMetrics.lineSpacing() + lineHeight * d::kHeadingGapEm;
        for (const Entry& entry : list.entries) {
            const QStringList pieces = wrapped(entry.text, flow.textFont, plan.width() - flow.labelWidth, device);
            for (int i = 0; i < pieces.size(); ++i) {
                room(lineHeight);
                flow.lines.append({column, y, false, i == 0 ? entry.label : QString(), pieces.at(i)});
                y += lineHeight;
            }
            y += lineHeight * d::kParagraphGapEm;
        }
    }
    flow.columnsUsed = column + 1;
    return flow;
}

// The largest font size at which each list fits its column; at the floor, the lists run on
// over as many columns as they need.
Flow fittedFlow(const QString& lead, const QList<DefinitionList>& lists, const ColumnPlan& plan, QPaintDevice* device)
{
    for (double points = d::kDefinitionLargestPt; points > d::kDefinitionFloorPt; points -= d::kDefinitionStepPt) {
        Flow flow = flowAt(points, lead, lists, plan, device);
        if (flow.columnsUsed <= lists.size())
            return flow;
    }
    return flowAt(d::kDefinitionFloorPt, lead, lists, plan, device);
}

// The level line in full when paintHeader, which gives it 60 % of the width in its font,
// can show only its start; otherwise nothing.
QString levelOutgrowingHeader(const QString& level, double width, QPaintDevice* device)
{
    const QFontMetricsF metrics(fontOf(d::headingFamily(), d::kLevelPt), device);
    return metrics.horizontalAdvance(level) > width * 0.6 ? level : QString();
}

// The document's description for PDF readers: its title, its author (the pen name) and the
// program that made it.
QByteArray xmpMetadata(const QString& title, const QString& author)
{
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    QByteArray creator;
    if (!author.isEmpty())
        creator = "<dc:creator><rdf:Seq><rdf:li>" + escaped(author) + "</rdf:li></rdf:Seq></dc:creator>";
    return "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
           "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
           "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + escaped(title) + "</rdf:li></rdf:Alt></dc:title>"
           + creator + "<xmp:CreatorTool>Cruciverbe</xmp:CreatorTool>"
           "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
}

// The title on the left, the level line on the right; a long one is shortened rather than
// run into the other.
void paintHeader(QPainter& painter, const Scale& mm, double width, const QString& title, const QString& level)
{
    const QFont titleFont = fontOf(d::headingFamily(), d::kTitlePt, true);
    const QFont levelFont = fontOf(d::headingFamily(), d::kLevelPt);
    const QFontMetricsF levelMetrics(levelFont, painter.device());
    const QString right = levelMetrics.elidedText(grid::levelHeading(level), Qt::ElideRight, width * 0.6);
    const double rightWidth = levelMetrics.horizontalAdvance(right);
    const QString left = QFontMetricsF(titleFont, painter.device())
                             .elidedText(title, Qt::ElideMiddle, width - rightWidth - mm(5.0));
    const double baseline = mm(d::kHeaderMm) - mm(4.0);
    painter.setPen(d::inkColor());
    painter.setFont(titleFont);
    painter.drawText(QPointF(0, baseline), left);
    painter.setFont(levelFont);
    painter.drawText(QPointF(width - rightWidth, baseline), right);
    painter.setPen(QPen(d::inkColor(), mm(d::kThinLineMm)));
    painter.drawLine(QPointF(0, baseline + mm(2.0)), QPointF(width, baseline + mm(2.0)));
}

void drawCentred(QPainter& painter, const QRectF& box, const QString& text)
{
    painter.drawText(box, Qt::AlignCenter, text);
}

// The grid with its bands: `lines` rows tall or columns wide.
double gridBlockMm(int lines)
{
    return d::kLabelBandMm + lines * d::kCellMm;
}

// The top-left corner of the column letters' band, which the row numbers' band shares.
QPointF gridOriginMm(const grid::Shape& shape, double contentWidthMm)
{
    return QPointF((contentWidthMm - gridBlockMm(shape.columns)) / 2, d::kHeaderMm);
}

QRectF scaled(const QRectF& rectMm, const Scale& mm)
{
    return QRectF(mm(rectMm.x()), mm(rectMm.y()), mm(rectMm.width()), mm(rectMm.height()));
}

// The grid with its column letters and row numbers; `texts` (196, or none) go in the white
// cells. The letters come last and in reading order, so that a PDF reader finds them together.
void paintGrid(QPainter& painter, const Scale& mm, double contentWidthMm, const grid::Shape& shape,
               const grid::Puzzle& puzzle, const QStringList& texts, const QColor& textColor)
{
    const double cell = mm(d::kCellMm);
    const double band = mm(d::kLabelBandMm);
    const QPointF origin = gridOriginMm(shape, contentWidthMm) * mm.perMm;
    const QPointF cells = origin + QPointF(band, band);
    const auto cellRect = [&](CellIndex i) { return scaled(cellRectMm(i, contentWidthMm, shape), mm); };

    painter.setPen(d::labelColor());
    painter.setFont(fontOf(d::headingFamily(), d::kGridLabelPt, true));
    for (int column = 0; column < shape.columns; ++column)
        drawCentred(painter, QRectF(cells.x() + column * cell, origin.y(), cell, band), grid::columnTag(column));
    for (int row = 0; row < shape.rows; ++row)
        drawCentred(painter, QRectF(origin.x(), cells.y() + row * cell, band, cell), QString::number(row + 1));

    for (CellIndex i = 0; i < shape.cellCount(); ++i) {
        if (puzzle.isBlack(i))
            painter.fillRect(cellRect(i), d::blackCellColor());
    }
    painter.setPen(QPen(d::inkColor(), mm(d::kThinLineMm)));
    const double width = shape.columns * cell;
    const double height = shape.rows * cell;
    // Lines are drawn in pairs, as a 14 x 14 grid always was, so that its page stays the same.
    for (int k = 1; k < std::max(shape.rows, shape.columns); ++k) {
        if (k < shape.rows)
            painter.drawLine(QPointF(cells.x(), cells.y() + k * cell), QPointF(cells.x() + width, cells.y() + k * cell));
        if (k < shape.columns)
            painter.drawLine(QPointF(cells.x() + k * cell, cells.y()), QPointF(cells.x() + k * cell, cells.y() + height));
    }
    painter.setPen(QPen(d::inkColor(), mm(d::kThickLineMm)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(cells.x(), cells.y(), width, height));

    painter.setPen(textColor);
    painter.setFont(fontOf(d::headingFamily(), d::kLetterPt));
    for (CellIndex i = 0; i < shape.cellCount() && i < texts.size(); ++i) {
        const QString text = texts.at(i).trimmed();
        if (puzzle.isBlack(i) || text.isEmpty() || text == grid::blackMarker())
            continue;
        drawCentred(painter, cellRect(i), text);
    }
}

void paintDefinitionLines(QPainter& painter, const Flow& flow, const ColumnPlan& plan, int page)
{
    const QFontMetricsF headingMetrics(flow.headingFont, painter.device());
    const QFontMetricsF textMetrics(flow.textFont, painter.device());
    painter.setPen(d::inkColor());
    for (const PlacedLine& line : flow.lines) {
        if (ColumnPlan::pageOf(line.column) != page)
            continue;
        const double left = plan.left(line.column);
        if (line.heading) {
            painter.setFont(flow.headingFont);
            painter.drawText(QPointF(left, line.top + headingMetrics.ascent()), line.text);
            continue;
        }
        const double baseline = line.top + textMetrics.ascent();
        if (line.fullWidth) {
            painter.setFont(flow.textFont);
            painter.drawText(QPointF(left, baseline), line.text);
            continue;
        }
        if (!line.label.isEmpty()) {
            painter.setFont(flow.labelFont);
            painter.drawText(QPointF(left, baseline), line.label);
        }
        painter.setFont(flow.textFont);
        painter.drawText(QPointF(left + flow.labelWidth, baseline), line.text);
    }
}

}  // namespace

QRectF cellRectMm(CellIndex index, double contentWidthMm, const grid::Shape& shape)
{
    const QPointF cells = gridOriginMm(shape, contentWidthMm) + QPointF(d::kLabelBandMm, d::kLabelBandMm);
    return QRectF(cells.x() + shape.columnOf(index) * d::kCellMm, cells.y() + shape.rowOf(index) * d::kCellMm,
                  d::kCellMm, d::kCellMm);
}

void setUpPage(QPagedPaintDevice& device)
{
    const QMarginsF margins(d::kMarginMm, d::kMarginMm, d::kMarginMm, d::kMarginMm);
    if (!device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                          QPageLayout::Millimeter))) {
        // A printer whose margins are wider than ours keeps its own.
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(QPageLayout::Portrait);
    }
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const PrintedGrid& printed, PageOptions options)
{
    const Scale mm{device.logicalDpiX() / 25.4};
    const QSizeF content(device.width(), device.height());
    const double contentWidthMm = content.width() / mm.perMm;
    const grid::Puzzle& puzzle = printed.puzzle;
    const grid::Shape& shape = printed.shape;
    const ColumnPlan plan(mm, content,
                          mm(gridOriginMm(shape, contentWidthMm).y() + gridBlockMm(shape.rows) + d::kGapBelowGridMm));
    const Flow flow = fittedFlow(levelOutgrowingHeader(puzzle.level, content.width(), &device),
                                 definitionLists(puzzle, shape), plan, &device);

    painter.setRenderHint(QPainter::Antialiasing);
    paintHeader(painter, mm, content.width(), printed.fileName, puzzle.level);
    paintGrid(painter, mm, contentWidthMm, shape, puzzle, options.withLetters ? printed.letters : QStringList(), d::letterColor());
    paintDefinitionLines(painter, flow, plan, 0);
    const int definitionPages = ColumnPlan::pageOf(flow.columnsUsed - 1) + 1;
    for (int page = 1; page < definitionPages; ++page) {
        device.newPage();
        paintHeader(painter, mm, content.width(), printed.fileName + QLatin1Char(' ') + d::continuedHeading(),
                    puzzle.level);
        paintDefinitionLines(painter, flow, plan, page);
    }
    if (options.withSolution) {
        device.newPage();
        paintHeader(painter, mm, content.width(), d::solutionTitle() + d::definitionJoiner() + printed.fileName,
                    puzzle.level);
        paintGrid(painter, mm, contentWidthMm, shape, puzzle, puzzle.answers, d::inkColor());
    }
}

QByteArray pdfBytes(const PrintedGrid& printed, PageOptions options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QFileInfo(printed.fileName).completeBaseName());
        writer.setCreator(QStringLiteral("Cruciverbe"));
        writer.setDocumentXmpMetadata(xmpMetadata(QFileInfo(printed.fileName).completeBaseName(), grid::penNameOf(printed.puzzle.level)));
        setUpPage(writer);
        QPainter painter(&writer);
        paintPages(painter, writer, printed, options);
    }
    return buffer.data();
}

grid::FileError savePdf(const QString& path, const PrintedGrid& printed, PageOptions options)
{
    return grid::saveFileAtomically(path, pdfBytes(printed, options));
}

bool printPages(QPrinter& printer, const PrintedGrid& printed, PageOptions options)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintPages(painter, printer, printed, options);
    return painter.end();
}

}  // namespace exporting
