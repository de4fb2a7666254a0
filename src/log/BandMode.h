#pragma once

#include <QString>
#include <QStringList>

// Stepping through the open contest's bands and modes. Bands are listed from the
// highest frequency down, so "down" is the next item of the list.
namespace BandMode {

// The band before current ("Subir banda"), wrapping to the last; the last band when
// current is not in the list; "" for an empty list.
QString BandUp(const QStringList& bands, const QString& current);
// The band after current ("Bajar banda"), wrapping to the first; the first band when
// current is not in the list.
QString BandDown(const QStringList& bands, const QString& current);
// The mode after current, wrapping to the first.
QString NextMode(const QStringList& modes, const QString& current);

// What a text typed into the callsign field selects when Enter is pressed with no
// exchange: a band (text + "m", text + "G" or the text itself is a band label) or a
// mode. Sets band or mode and returns true when the text is such a shortcut.
bool TypedShortcut(const QString& text, const QStringList& bands, const QStringList& modes, QString& band,
                   QString& mode);

// Default report received in expedition logs, by mode: "599", "59" or "??".
QString DefaultReport(const QString& mode);

} // namespace BandMode
