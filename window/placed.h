// A control of the main window made under its given name, at its designed place.
#pragma once

#include "window/layout.h"

#include <QString>
#include <QWidget>

template <typename T>
T* placed(T* widget, const QString& name)
{
    widget->setObjectName(name);
    layout::apply(widget);
    return widget;
}
