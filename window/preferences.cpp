/*
 * Keeps the four options of Preferences in one ini file through QSettings, under keys that load()
 * and save() share. Each call opens the file anew and holds nothing afterwards.
 */
#include "window/preferences.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The names under which the options stand in the file. With one renamed, load() finds nothing
// under it in a file already written and falls back to false.
const QString kModernInput = QStringLiteral("saisie/moderne");
const QString kResumeEachGrid = QStringLiteral("grilles/reprendreChacune");
const QString kAskBeforeQuit = QStringLiteral("quitter/demander");
const QString kStatusBar = QStringLiteral("affichage/barreEtat");

}  // namespace

QString Preferences::filePath()
{
    // A file named in the configuration directory, which the tests' QStandardPaths test mode moves.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("preferences.ini"));
}

Preferences Preferences::load()
{
    const QSettings settings(filePath(), QSettings::IniFormat);
    Preferences preferences;
    preferences.modernInput = settings.value(kModernInput, false).toBool();
    preferences.resumeEachGrid = settings.value(kResumeEachGrid, false).toBool();
    preferences.askBeforeQuit = settings.value(kAskBeforeQuit, false).toBool();
    preferences.statusBar = settings.value(kStatusBar, false).toBool();
    return preferences;
}

bool Preferences::save() const
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setValue(kModernInput, modernInput);
    settings.setValue(kResumeEachGrid, resumeEachGrid);
    settings.setValue(kAskBeforeQuit, askBeforeQuit);
    settings.setValue(kStatusBar, statusBar);
    // Writes the file now: left to the destructor, the writing would come after status() had been
    // asked.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
