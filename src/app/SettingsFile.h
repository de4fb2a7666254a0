#pragma once

#include "app/PersonalSettings.h"
#include "station/rig/RigLink.h"

#include <QString>
#include <QStringList>

// tarvox.ini in the program folder: the 22 settings lines and the version line, then
// the export forms (ExportForms) when the operator has chosen other than the designed ones,
// then the rig (lines 26 to 30) when one is configured, then the CAT PTT choice (line 31)
// when it is on. Each later line is written only when needed, with the lines before it
// to keep its place, so a file with the designed choices keeps its designed 23 lines.
namespace SettingsFile {

// The log forms chosen in the export box of the "Utilidades" page. Line 24 "Cabrillo 3.0"
// and line 25 "ADIF 3" choose today's forms; any other text, or no such line, the
// designed ones ("Cabrillo 2.0", "ADIF clásico"). The lines are written only when a form
// other than the designed one is chosen, so a file with the designed choices keeps its
// designed 23 lines, and the contest files never hold them.
struct ExportForms
{
    bool cabrillo3 = false;
    bool adif3 = false;

    bool operator==(const ExportForms&) const = default;
};

// The forms a file's lines hold.
ExportForms ReadExportForms(const QStringList& lines);
// Lines 24 and 25 for the forms; none for the designed forms.
QStringList ExportFormLines(const ExportForms& forms);
// The forms of the folder's tarvox.ini; the designed forms when it cannot be read.
ExportForms LoadExportForms(const QString& programFolder);
// Stores the forms in tarvox.ini, keeping its first 23 lines as they are, the rig and the
// CAT PTT line. No file: one with the built-in settings is written. A file of fewer than
// 23 lines (damaged, or of a version before the version line) is left alone: false with
// a Spanish error.
bool SaveExportForms(const QString& programFolder, const ExportForms& forms, QString* error = nullptr);

// The rig of the "Equipo (CAT):" group, lines 26 to 30: connection (0 none, 1 a model on
// a serial port, 2 rigctld), Hamlib model number, serial device, speed in bit/s and
// rigctld's host:port. Written only when a rig is configured (then lines 24 and 25 are
// written too, to keep the rig's place); a file without them, or with a line that does
// not read, gives no rig or that value's default.
RigSettings ReadRigSettings(const QStringList& lines);
QStringList RigSettingLines(const RigSettings& rig);
RigSettings LoadRigSettings(const QString& programFolder);
// Stores the rig in tarvox.ini as SaveExportForms stores the forms, keeping the forms
// and the CAT PTT line.
bool SaveRigSettings(const QString& programFolder, const RigSettings& rig, QString* error = nullptr);

// The CAT PTT choice (PersonalSettings::catPtt), line 31: "1" when on. Any other text,
// or no such line, is off, and line 20 says the port as ever; on, line 20 is written as
// "Ninguno" (0) for the readers that know the 22 lines only.
bool ReadCatPtt(const QStringList& lines);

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

// Writes the 22 lines and the version line, then the CAT PTT line when it is on,
// replacing the file atomically; the export forms and the rig the file holds are kept.
bool Save(const QString& programFolder, const PersonalSettings& settings, QString* error = nullptr);

} // namespace SettingsFile
