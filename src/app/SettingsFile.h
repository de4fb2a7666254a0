#pragma once

#include "app/PersonalSettings.h"

#include <QString>
#include <QStringList>

// tarvox.ini in the program folder: the 22 settings lines and the version line.
namespace SettingsFile {

QString FileName(); // "tarvox.ini"

struct LoadResult
{
    bool read = false;          // false: the file could not be read (error says why)
    QString error;
    PersonalSettings settings;  // built-in values where a line was missing or wrong
    QStringList problems;       // one Spanish sentence per wrong line
    bool versionChanged = false; // the embedded files must be refreshed
};

// True when the file's lines ask for the refresh of the embedded files: exactly 22
// lines, or exactly 23 whose last differs from the version label. Other lengths are
// not tested.
bool NeedsRefresh(const QStringList& lines);

LoadResult Load(const QString& programFolder);

// Writes the 22 lines and the version line, replacing the file atomically.
bool Save(const QString& programFolder, const PersonalSettings& settings, QString* error = nullptr);

} // namespace SettingsFile
