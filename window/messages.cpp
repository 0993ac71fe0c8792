#include "window/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace messages {

void giveBackFocus(QWidget* parent)
{
    // Without a window manager nothing hands the keyboard back to the window once a box
    // closes; with one this is harmless.
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
}

namespace {
int show(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title,
         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    box.setObjectName(QStringLiteral("MessageBox"));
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
