#include "app/SettingsFile.h"

#include "app/TextFile.h"
#include "app/Version.h"

#include <QFileInfo>

#include <functional>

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
    result.settings.catPtt = ReadCatPtt(lines);
    result.versionChanged = NeedsRefresh(lines);
    return result;
}

namespace {

constexpr int FormsLine = PersonalSettings::LineCount + 1; // index of line 24
constexpr int RigLine = FormsLine + 2;                       // index of line 26
constexpr int CatPttLine = RigLine + 5;                      // index of line 31

QStringList Tail(const ExportForms& forms, const RigSettings& rig, bool catPtt);

} // namespace

bool Save(const QString& programFolder, const PersonalSettings& settings, QString* error)
{
    QStringList lines = settings.ToLines();
    QStringList old;
    TextFile::ReadLines(programFolder + FileName(), old);
    lines << VersionLabel() << Tail(ReadExportForms(old), ReadRigSettings(old), settings.catPtt);
    return TextFile::WriteLines(programFolder + FileName(), lines, error);
}

namespace {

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

RigSettings ReadRigSettings(const QStringList& lines)
{
    RigSettings rig;
    if (lines.size() <= RigLine)
        return rig;
    const auto line = [&lines](int i) { return lines.value(RigLine + i); };
    int value = 0;
    if (ReadWholeNumber(line(0), value) && value >= 0 && value <= 2)
        rig.kind = static_cast<RigSettings::Kind>(value);
    if (ReadWholeNumber(line(1), value) && value > 0)
        rig.model = value;
    rig.port = line(2).trimmed();
    if (ReadWholeNumber(line(3), value) && value > 0)
        rig.speed = value;
    if (!line(4).trimmed().isEmpty())
        rig.address = line(4).trimmed();
    return rig;
}

namespace {

QStringList AllRigLines(const RigSettings& rig)
{
    return {QString::number(static_cast<int>(rig.kind)), QString::number(rig.model), rig.port,
            QString::number(rig.speed), rig.address};
}

} // namespace

QStringList RigSettingLines(const RigSettings& rig)
{
    if (rig == RigSettings())
        return {};
    return AllRigLines(rig);
}

bool ReadCatPtt(const QStringList& lines)
{
    return lines.size() > CatPttLine && lines.at(CatPttLine) == u"1";
}

RigSettings LoadRigSettings(const QString& programFolder)
{
    QStringList lines;
    if (!TextFile::ReadLines(programFolder + FileName(), lines))
        return {};
    return ReadRigSettings(lines);
}

namespace {

QStringList Tail(const ExportForms& forms, const RigSettings& rig, bool catPtt)
{
    if (catPtt)
        return QStringList{CabrilloLine(forms.cabrillo3), AdifLine(forms.adif3)} + AllRigLines(rig)
               + QStringList{u"1"_s};
    const QStringList rigLines = RigSettingLines(rig);
    if (rigLines.isEmpty())
        return ExportFormLines(forms);
    return QStringList{CabrilloLine(forms.cabrillo3), AdifLine(forms.adif3)} + rigLines;
}

// Replaces what follows the version line, keeping lines 1 to 23 as they are.
bool SaveTail(const QString& programFolder, const std::function<QStringList(const QStringList&)>& tail,
              const QString& what, QString* error)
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
            *error = u"No se ha guardado %1: el fichero tarvox.ini está incompleto.\rPulse "
                     u"\"Guardar configuración personal\" y vuelva a elegirlo."_s.arg(what);
        return false;
    }
    lines = lines.mid(0, FormsLine) + tail(lines);
    return TextFile::WriteLines(path, lines, error);
}

} // namespace

bool SaveRigSettings(const QString& programFolder, const RigSettings& rig, QString* error)
{
    return SaveTail(programFolder, [&rig](const QStringList& lines) { return Tail(ReadExportForms(lines), rig, ReadCatPtt(lines)); },
                    u"el equipo"_s, error);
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
    lines = lines.mid(0, FormsLine) + Tail(forms, ReadRigSettings(lines), ReadCatPtt(lines));
    return TextFile::WriteLines(path, lines, error);
}

} // namespace SettingsFile
