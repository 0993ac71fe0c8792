#include "window/messages.h"

#include "window/design.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace messages {

void scaleText(QWidget* box, const QWidget* parent)
{
    if (parent)
        box->setFont(design::scaledFont(box, design::scaleOf(parent)));
}

void giveBackFocus(QWidget* parent)
{
    // Without a window manager nothing hands the keyboard back to the window once a box
    // closes; with one this is harmless.
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
}

namespace {

// The width a box's text wraps at, in twips of the window's design.
constexpr int kTextWidthTwips = 6000;

// A message box wraps its text at a fixed 500 pixels, narrow for text scaled up: a spacer
// as wide as the text, up to the scaled width, widens it.
void widenText(QMessageBox& box, double scale)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (!grid || !screen)
        return;
    // The box never grows past this: 1000 pixels, or less on a small screen.
    const int screenWidth = screen->availableGeometry().width();
    const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    const int wanted = int(kTextWidthTwips * scale / design::kTwipsPerPixel);
    const int width = std::min({box.fontMetrics().size(0, box.text()).width(), wanted, boxLimit - 100});
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int show(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title,
         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setObjectName(QStringLiteral("MessageBox"));
    if (parent) {
        scaleText(&box, parent);
        widenText(box, design::scaleOf(parent));
    }
    // French captions: the program has no translator installed.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("&Oui"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("&Non"));
    // A box raised in the middle of a file operation is answered with the arrow; the
    // hourglass comes back with the rest of the operation.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    giveBackFocus(parent);
    return answer;
}
}  // namespace

void error(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, QMessageBox::Critical, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

void exclamation(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, QMessageBox::Warning, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return show(parent, QMessageBox::Question, text, title, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace messages
