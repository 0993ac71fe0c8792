// The start-up floor: a program of its own that shows a bare QMainWindow as the program shows
// its window, and links the widget library alone. `text` puts one label in it: what drawing
// any text costs, which a bare window never pays.
//   cruciverbe_bench_bare bare|text
#include "first_frame.h"
#include "timing.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    const qint64 entered = bench::monotonicNanoseconds();
    QApplication app(argc, argv);
    if (argc != 2 || (qstrcmp(argv[1], "bare") != 0 && qstrcmp(argv[1], "text") != 0))
        return 2;
    QMainWindow window;
    if (qstrcmp(argv[1], "text") == 0)
        window.setCentralWidget(new QLabel(QStringLiteral("Cruciverbe"), &window));
    return bench::showAndTimeFirstFrame(window, [&window] { bench::showLikeTheProgram(window); }, entered,
                                        bench::monotonicNanoseconds());
}
