/*
 * Judges figures against their limits and prints them as a table with the machine's description
 * above it. The kind of target decides both the comparison in met() and the wording in
 * targetText(), so a new kind needs a case in each. A figure with a problem is never met, however
 * good its numbers, and its row shows the problem instead of a verdict.
 */
#include "report.h"

#include <QFile>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTextStream>
#include <QThread>

namespace bench {

bool Figure::met() const
{
    if (!problem.isEmpty())
        return false;
    switch (target) {
    case Target::MaxRatio:
        // Without a positive floor there is no ratio, so the target is missed. With 3 measured, a
        // floor of 2 and a limit of 2, the ratio is 1.5 and the target is met.
        return floor > 0 && measured / floor <= limit;
    case Target::MaxMilliseconds:
        return (judgeSettled ? settled : measured) <= limit;
    case Target::MaxExtra:
        return measured - floor <= limit;
    }
    return false;
}

QString Figure::targetText() const
{
    switch (target) {
    case Target::MaxRatio:
        return QStringLiteral("<= %1x").arg(limit);
    case Target::MaxMilliseconds:
        return QStringLiteral("<= %1 ms%2").arg(limit).arg(judgeSettled ? QStringLiteral(" shown") : QStringLiteral(" work"));
    case Target::MaxExtra:
        return QStringLiteral("<= +%1 %2").arg(limit).arg(unit);
    }
    return QString();
}

QStringList machineLines()
{
    QString cpu = QStringLiteral("unknown CPU");
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly)) {
        // Read in one go because files under /proc report a size of 0, which makes a loop on
        // atEnd() stop at once.
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("model name")) {
                cpu = QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
                // The first processor's line is enough; where no such line exists the text stays
                // "unknown CPU".
                break;
            }
        }
    }
    return {QStringLiteral("processors: %1 (nproc), %2").arg(QThread::idealThreadCount()).arg(cpu),
            QStringLiteral("system: %1, kernel %2").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion()),
            QStringLiteral("Qt: %1 (run time), built against %2, platform %3")
                .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR), QGuiApplication::platformName())};
}

namespace {

QString number(double value, const QString& unit)
{
    // Small values keep more digits: 0.05 prints as "0.0500", 5 as "5.00" and 12.34 as "12.3".
    const int decimals = value < 0.1 ? 4 : value < 10 ? 2 : 1;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(unit);
}

}  // namespace

void printReport(QTextStream& out, const QList<Figure>& figures, const QStringList& details)
{
    for (const QString& line : machineLines())
        out << line << '\n';
    out << '\n';
    const auto row = [&out](const QStringList& cells) {
        static const int widths[] = {36, 11, 11, 27, 15, 10, 16};
        // The last cell is not padded, so eight cells need just seven widths. Longer text is not
        // cut; it pushes the rest of its row to the right.
        for (int i = 0; i < cells.size(); ++i)
            out << cells.at(i).leftJustified(i + 1 < cells.size() ? widths[i] : 0) << ' ';
        out << '\n';
    };
    row({QStringLiteral("figure"), QStringLiteral("measured"), QStringLiteral("floor"), QStringLiteral("floor is"),
         QStringLiteral("ratio"), QStringLiteral("shown"), QStringLiteral("target"), QStringLiteral("")});
    for (const Figure& f : figures) {
        const double times = f.floor > 0 ? f.measured / f.floor : 0.0;
        QString ratio = QStringLiteral("%1x").arg(times, 0, 'f', times < 10 ? 2 : 0);
        // With 30 MiB measured over a floor of 20, the cell reads "1.50x +10.0 MiB".
        if (f.target == Figure::Target::MaxExtra)
            ratio += QStringLiteral(" +%1").arg(number(f.measured - f.floor, f.unit));
        row({f.name, number(f.measured, f.unit), number(f.floor, f.unit), f.floorName, ratio,
             f.settled >= 0 ? number(f.settled, f.unit) : QStringLiteral("-"), f.targetText(),
             f.problem.isEmpty() ? (f.met() ? QStringLiteral("met") : QStringLiteral("MISSED"))
                                 : QStringLiteral("INVALID: ") + f.problem});
    }
    out << "\nmeasured and floor are medians; \"shown\" adds the repaint the call caused.\n";
    if (!details.isEmpty())
        out << '\n' << details.join(QLatin1Char('\n')) << '\n';
    out.flush();
}

}  // namespace bench
