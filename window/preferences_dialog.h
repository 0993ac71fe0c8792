// « Préférences »: the three options of the solver, each a check box.
#pragma once

#include "window/preferences.h"

#include <QDialog>

class QCheckBox;

class PreferencesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreferencesDialog(const Preferences& preferences, QWidget* parent = nullptr);

    // The options as the boxes show them.
    Preferences preferences() const;

private:
    Preferences m_kept;  // what the dialog does not show
    QCheckBox* m_modernInput;
    QCheckBox* m_resumeEachGrid;
    QCheckBox* m_askBeforeQuit;
};
