/*
 * Makes up grids from a number and writes them as numbered files. sampleGrid seeds one generator
 * from its variant and draws the cells first, then the definitions, so adding or moving a draw
 * changes what follows it. writeGridFiles passes each file's number as the variant and stops at
 * the first failure, leaving the files already written.
 */
#include "grid_files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>

namespace bench {

namespace {

constexpr int kSide = 14;

// Accented letters on purpose: the files must hold Windows-1252 bytes above 0x7F.
const char16_t* const kWords[] = {u"Été", u"Forêt", u"Élève", u"Château", u"Noël", u"Cœur",
                                  u"Façade", u"Île", u"Rivière", u"Oiseau", u"Mûre", u"Zèbre"};

QString word(QRandomGenerator& random)
{
    return QString::fromUtf16(kWords[random.bounded(int(std::size(kWords)))]);
}

}  // namespace

SampleGrid sampleGrid(int variant)
{
    // The multiplier is odd, so different variants keep different seeds even when the product
    // wraps round 32 bits.
    QRandomGenerator random(quint32(variant) * 2654435761u + 1u);
    SampleGrid grid;
    QString text;
    for (int row = 0; row < kSide; ++row) {
        QStringList line;
        for (int column = 0; column < kSide; ++column) {
            // About one cell in seven is black, as in real grids.
            const QString cell = random.bounded(7) == 0 ? QStringLiteral("$")
                                                        : QString(QChar(u'A' + random.bounded(26)));
            grid.answers.append(cell);
            line.append(cell);
        }
        text += line.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    for (int row = 1; row <= kSide; ++row)
        text += QStringLiteral("H%1... %2 %3\r\n").arg(row).arg(word(random), word(random));
    // This row of dots is the fifteenth of the across lines.
    text += QString(73, QLatin1Char('.')) + QStringLiteral("\r\n");
    for (int column = 0; column < kSide; ++column)
        text += QStringLiteral("%1... %2\r\n").arg(QChar(u'A' + column)).arg(word(random));
    // The level follows the variant, not the generator: variant 7 gives 4, variant 8 gives 1.
    text += QStringLiteral("Niveau : %1 étoiles\r\n").arg(1 + variant % 4);

    QStringEncoder encoder("windows-1252");
    // The conversion runs in this assignment, so the error state must be read after it.
    grid.bytes = encoder.encode(text);
    Q_ASSERT(!encoder.hasError());
    return grid;
}

QString gridFileName(int number)
{
    // Padded to five digits, 42 giving grille_00042.grd; a longer number keeps all its digits.
    return QStringLiteral("grille_%1.grd").arg(number, 5, 10, QLatin1Char('0'));
}

bool writeGridFiles(const QString& directory, int count, QString* error)
{
    for (int number = 1; number <= count; ++number) {
        QFile file(QDir(directory).filePath(gridFileName(number)));
        const QByteArray bytes = sampleGrid(number).bytes;
        // A short write counts as a failure, like a file that does not open.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            *error = file.fileName() + QStringLiteral(": ") + file.errorString();
            return false;
        }
    }
    return true;
}

}  // namespace bench
