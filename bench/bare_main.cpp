// The start-up floor: a program of its own that shows a bare QMainWindow as the program shows
// its window, and links the widget library alone. `text` puts one label in it: what drawing
// any text costs, which a bare window never pays. `look` puts in it, as plain labels, the texts
// the main window shows at its first frame in the fonts it shows them in: what the window's
// texts cost in their fonts, without its pictures, lists, frames or code.
//   cruciverbe_bench_bare bare|text|look
#include "first_frame.h"
#include "timing.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>

namespace {

// The families the window asks for (design::sansFamilies, copied: this program links no
// window code), so that the same fonts are matched.
QStringList sansFamilies()
{
    const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                             QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                             QStringLiteral("DejaVu Sans")};
    QStringList installed;
    for (const QString& family : QFontDatabase::families())
        installed.append(family.section(QStringLiteral(" ["), 0, 0));
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    }
    return wanted;
}

struct Text
{
    const char* utf8;
    QRect rect;
    int pixels;
    bool bold;
    bool italic;
};

// The main window's texts at its first frame on a 1920×1080 screen without a window manager,
// each at the pixel size its font takes there and about where it stands. Under openbox the
// window's fonts are a pixel smaller (28, 41, 49); these stay as they are. Dir1 holds the
// benchmark's program directory, "programme" in a temporary one whose last six letters vary.
const Text kTexts[] = {
    // the menu bar
    {"Fichier", {10, 4, 100, 38}, 29, false, false},
    {"Edition", {112, 4, 100, 38}, 29, false, false},
    {"Affichage", {215, 4, 140, 38}, 29, false, false},
    {"?", {370, 4, 40, 38}, 29, false, false},
    // the definitions' titles
    {"Horizontales", {253, 92, 450, 50}, 42, true, false},
    {"Verticales", {253, 197, 450, 50}, 42, true, false},
    {"DEFINITIONS", {698, 75, 500, 66}, 50, true, true},
    // the buttons' captions
    {"Déplacement\nHorizontal", {255, 385, 250, 87}, 29, true, true},
    {"Enregistrer", {255, 500, 250, 60}, 29, true, true},
    {"Créer", {255, 585, 250, 60}, 29, true, true},
    {"Contrôler", {255, 670, 250, 60}, 29, true, true},
    {"Grille en cours", {255, 755, 250, 60}, 29, true, false},
    {"Aide", {255, 840, 250, 60}, 29, true, true},
    {"Quitter", {255, 925, 250, 60}, 29, true, true},
    // Dir1
    {"/", {1392, 365, 300, 40}, 29, false, false},
    {"tmp", {1392, 409, 300, 40}, 29, false, false},
    {"cruciverbe_bench-Lf26Qz", {1392, 453, 300, 40}, 29, false, false},
    {"programme", {1392, 497, 300, 40}, 29, false, false},
    // File1
    {"grille_00001.grd", {1393, 578, 300, 40}, 29, true, false},
    {"grille_00002.grd", {1393, 619, 300, 40}, 29, true, false},
    {"grille_00003.grd", {1393, 660, 300, 40}, 29, true, false},
    {"grille_00004.grd", {1393, 701, 300, 40}, 29, true, false},
    {"grille_00005.grd", {1393, 742, 300, 40}, 29, true, false},
    // the grid's captions
    {"Grille affichée", {1390, 790, 300, 40}, 29, true, false},
    {"Difficulté , Auteur", {1390, 895, 300, 40}, 29, true, false},
};

void addTheWindowsTexts(QMainWindow& window)
{
    auto* stage = new QWidget(&window);
    const QStringList families = sansFamilies();
    for (const Text& text : kTexts) {
        auto* label = new QLabel(QString::fromUtf8(text.utf8), stage);
        QFont font = label->font();
        font.setFamilies(families);
        font.setBold(text.bold);
        font.setItalic(text.italic);
        font.setPixelSize(text.pixels);
        font.setStyleHint(QFont::SansSerif);
        label->setFont(font);
        label->setGeometry(text.rect);
    }
    window.setCentralWidget(stage);
}

}  // namespace

int main(int argc, char* argv[])
{
    const qint64 entered = bench::monotonicNanoseconds();
    QApplication app(argc, argv);
    const QByteArray mode = argc == 2 ? QByteArray(argv[1]) : QByteArray();
    if (mode != "bare" && mode != "text" && mode != "look")
        return 2;
    QMainWindow window;
    if (mode == "text")
        window.setCentralWidget(new QLabel(QStringLiteral("Cruciverbe"), &window));
    else if (mode == "look")
        addTheWindowsTexts(window);
    return bench::showAndTimeFirstFrame(window, [&window] { bench::showLikeTheProgram(window); }, entered,
                                        bench::monotonicNanoseconds());
}
