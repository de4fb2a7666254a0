#include "app/SettingsFile.h"

#include "app/TextFile.h"
#include "app/Version.h"

namespace SettingsFile {

QString FileName()
{
    return QStringLiteral("tarvox.ini");
}

bool NeedsRefresh(const QStringList& lines)
{
    const qsizetype count = lines.size();
    return count == PersonalSettings::LineCount
           || (count == PersonalSettings::LineCount + 1 && lines.last() != VersionLabel());
}

LoadResult Load(const QString& programFolder)
{
    LoadResult result;
    QStringList lines;
    if (!TextFile::ReadLines(programFolder + FileName(), lines, &result.error))
        return result;
    result.read = true;
    result.settings = PersonalSettings::FromLines(lines, FileName(), &result.problems);
    result.versionChanged = NeedsRefresh(lines);
    return result;
}

bool Save(const QString& programFolder, const PersonalSettings& settings, QString* error)
{
    QStringList lines = settings.ToLines();
    lines << VersionLabel();
    return TextFile::WriteLines(programFolder + FileName(), lines, error);
}

} // namespace SettingsFile
