/*
 * Pairs one override cursor with one restore.
 */
#include "commands/busy_cursor.h"

#include <QApplication>
#include <QCursor>

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    release();
}

void BusyCursor::release()
{
    // The destructor comes here again after an early release; a second restore could pop another
    // holder's cursor.
    if (!m_active)
        return;
    m_active = false;
    QApplication::restoreOverrideCursor();
}
