/*
 * Shows three of the preferences as check boxes and gives back an edited copy. The constructor
 * fills the boxes from the preferences it is given; OK and Cancel only end the dialog as accepted
 * or rejected. Nothing is applied or written here: the caller reads preferences() and decides by
 * the dialog's result.
 */
#include "window/preferences_dialog.h"

#include "window/messages.h"
#include "window/solver_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {

QCheckBox* option(QWidget* parent, const QString& name, const QString& text, const QString& tip, bool checked)
{
    // The box belongs to `parent`, which deletes it with its other children.
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    box->setChecked(checked);
    return box;
}

}  // namespace

PreferencesDialog::PreferencesDialog(const Preferences& preferences, QWidget* parent)
    : QDialog(parent), m_kept(preferences)
{
    setObjectName(QStringLiteral("DlgPreferences"));
    setWindowTitle(solverTexts::preferencesTitle());
    m_modernInput = option(this, QStringLiteral("SaisieModerne"), solverTexts::modernInput(),
                           solverTexts::modernInputTip(), preferences.modernInput);
    m_resumeEachGrid = option(this, QStringLiteral("ReprendreChaqueGrille"), solverTexts::resumeEachGrid(),
                              solverTexts::resumeEachGridTip(), preferences.resumeEachGrid);
    m_askBeforeQuit = option(this, QStringLiteral("DemanderAvantDeQuitter"), solverTexts::askBeforeQuit(),
                             solverTexts::askBeforeQuitTip(), preferences.askBeforeQuit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* box : {static_cast<QWidget*>(m_modernInput), static_cast<QWidget*>(m_resumeEachGrid),
                         static_cast<QWidget*>(m_askBeforeQuit)})
        layout->addWidget(box);
    layout->addWidget(buttons);
    // The font set on the dialog passes down to the boxes and the buttons, which set none of their
    // own.
    if (parent)
        messages::scaleText(this, parent);
}

Preferences PreferencesDialog::preferences() const
{
    // Starts from the preferences received, not from fresh ones: statusBar has no box here, and
    // would otherwise come back false whatever it was.
    Preferences preferences = m_kept;
    preferences.modernInput = m_modernInput->isChecked();
    preferences.resumeEachGrid = m_resumeEachGrid->isChecked();
    preferences.askBeforeQuit = m_askBeforeQuit->isChecked();
    return preferences;
}
