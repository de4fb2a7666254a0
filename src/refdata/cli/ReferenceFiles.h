#pragma once

#include <QString>

// Where tarvox-cli takes its reference files from: the program folder given with
// --dir when the file is there, else the copy embedded in the program.
namespace ReferenceFiles {

// Path of the country file: folder + "wl_cty.dat" when present, else the embedded copy.
QString CountryFile(const QString& programFolder);

// Path of the master file to search: explicit when given, else the first ".dta" of the
// folder in alphabetical order, else the embedded eacalls.dta.
QString MasterFile(const QString& programFolder, const QString& explicitFile);

// A Spanish message for a path that could not be read: embedded copies missing from
// the build are named as such.
QString MissingEmbeddedMessage(const QString& path);

bool IsEmbedded(const QString& path);

} // namespace ReferenceFiles
