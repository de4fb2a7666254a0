#include "app/SettingsFile.h"

#include "app/TextFile.h"
#include "app/Version.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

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
    lines << VersionLabel() << ExportFormLines(LoadExportForms(programFolder));
    return TextFile::WriteLines(programFolder + FileName(), lines, error);
}

namespace {

constexpr int FormsLine = PersonalSettings::LineCount + 1; // index of line 24

QString CabrilloLine(bool three)
{
    return three ? u"Cabrillo 3.0"_s : u"Cabrillo 2.0"_s;
}

QString AdifLine(bool three)
{
    return three ? u"ADIF 3"_s : u"ADIF clásico"_s;
}

} // namespace

ExportForms ReadExportForms(const QStringList& lines)
{
    ExportForms forms;
    forms.cabrillo3 = lines.size() > FormsLine && lines.at(FormsLine) == CabrilloLine(true);
    forms.adif3 = lines.size() > FormsLine + 1 && lines.at(FormsLine + 1) == AdifLine(true);
    return forms;
}

QStringList ExportFormLines(const ExportForms& forms)
{
    if (forms == ExportForms())
        return {};
    return {CabrilloLine(forms.cabrillo3), AdifLine(forms.adif3)};
}

ExportForms LoadExportForms(const QString& programFolder)
{
    QStringList lines;
    if (!TextFile::ReadLines(programFolder + FileName(), lines))
        return {};
    return ReadExportForms(lines);
}

bool SaveExportForms(const QString& programFolder, const ExportForms& forms, QString* error)
{
    const QString path = programFolder + FileName();
    QStringList lines;
    if (!QFileInfo::exists(path)) {
        lines = PersonalSettings().ToLines();
        lines << VersionLabel();
    } else if (!TextFile::ReadLines(path, lines, error)) {
        return false;
    } else if (lines.size() < FormsLine) {
        if (error)
            *error = u"No se ha guardado la elección de formato: el fichero tarvox.ini está incompleto.\rPulse "
                     u"\"Guardar configuración personal\" y vuelva a elegir el formato."_s;
        return false;
    }
    lines = lines.mid(0, FormsLine) + ExportFormLines(forms);
    return TextFile::WriteLines(path, lines, error);
}

} // namespace SettingsFile
