#include "export/LogExport.h"

#include "app/TextFile.h"
#include "export/Adif.h"
#include "export/Adif3.h"
#include "export/Cabrillo.h"
#include "export/Cabrillo3.h"
#include "export/Edi.h"
#include "export/ExportContest.h"
#include "export/ExportTexts.h"
#include "rules/Concurso.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString ProcessedHeading()
{
    return u"Se han procesado los siguientes ficheros:\r"_s;
}

struct PlannedFile
{
    QString path;
    QString name; // as listed in the closing message
    QStringList lines;
};

// Everything is checked before the first file is written, so a refusal leaves the
// folder as it was.
QString PlanRefusal(const ExportContest& contest, ExportFormat format, const QString& chosenPath,
                    const QList<PlannedFile>& files)
{
    if (QString refusal = LogExport::ProtectedFileRefusal(chosenPath, contest.contestFile); !refusal.isEmpty())
        return refusal;
    for (const PlannedFile& file : files) {
        if (QString refusal = LogExport::ProtectedFileRefusal(file.path, contest.contestFile); !refusal.isEmpty())
            return refusal;
    }
    return ExportTexts::Refusal(contest, format, ExportTexts::ExportRetry());
}

ExportOutcome WritePlanned(const QList<PlannedFile>& files)
{
    ExportOutcome outcome;
    for (const PlannedFile& file : files) {
        if (!TextFile::WriteLines(file.path, file.lines, &outcome.error))
            return outcome;
        outcome.writtenPaths << file.path;
    }
    return outcome;
}

// One file per band of the fixed order whose log has QSOs, beside chosenPath. build
// fills the lines of a band and tells whether they hold a QSO.
template <typename Build>
ExportOutcome WritePerBandWith(const ExportContest& contest, ExportFormat format, const QString& chosenPath,
                               Build build, QString (*suffix)(const QString&),
                               const LogExport::ReplaceQuestion& mayReplace)
{
    // The files go beside the chosen one, in the same form (relative or absolute).
    const QString folder = chosenPath.left(chosenPath.lastIndexOf(u'/') + 1);
    const QString stem = ExportNames::Stem(chosenPath);
    QList<PlannedFile> files;
    QStringList lines;
    for (const QString& band : ExportNames::PerBandOrder()) {
        if (!build(lines, band))
            continue;
        const QString name = stem + suffix(band);
        files.append({folder + name, name, lines});
    }
    ExportOutcome outcome;
    outcome.error = PlanRefusal(contest, format, chosenPath, files);
    if (!outcome.Ok())
        return outcome;
    if (mayReplace) {
        QStringList paths;
        for (const PlannedFile& file : std::as_const(files))
            paths << file.path;
        if (!mayReplace(paths)) {
            outcome.cancelled = true;
            return outcome;
        }
    }
    outcome = WritePlanned(files);
    if (!outcome.Ok())
        return outcome;
    QString names;
    for (const PlannedFile& file : std::as_const(files))
        names += file.name + u'\r';
    outcome.message = ProcessedHeading() + names;
    return outcome;
}

template <typename Build>
ExportOutcome WritePerBand(const ExportContest& contest, ExportFormat format, const QString& chosenPath,
                           int emptyLines, Build build, QString (*suffix)(const QString&),
                           const LogExport::ReplaceQuestion& mayReplace)
{
    return WritePerBandWith(
        contest, format, chosenPath,
        [&](QStringList& lines, const QString& band) {
            build(lines, band);
            return lines.size() > emptyLines;
        },
        suffix, mayReplace);
}

// The whole log in one file, when it holds a QSO.
ExportOutcome WriteWhole(const ExportContest& contest, ExportFormat format, const QString& chosenPath,
                         const QStringList& lines, bool hasQso, const QString& message)
{
    QList<PlannedFile> files;
    if (hasQso)
        files.append({chosenPath, chosenPath, lines});
    ExportOutcome outcome;
    outcome.error = PlanRefusal(contest, format, chosenPath, files);
    if (!outcome.Ok())
        return outcome;
    outcome = WritePlanned(files);
    if (outcome.Ok())
        outcome.message = message;
    return outcome;
}

// Canonical when the file exists, so that a link or another spelling of the same path
// compares equal; the cleaned absolute path otherwise.
QString ComparablePath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

namespace LogExport {

QString CabrilloRefusal(const ExportContest& contest)
{
    if (contest.QsoCount() == 0)
        return u"No hay QSOs para exportar"_s;
    if (contest.CategoryIndex() < 0)
        return u"¡Falta categoría!"_s;
    return ExportTexts::Refusal(contest, ExportFormat::Cabrillo, ExportTexts::ExportRetry());
}

QString EdiRefusal(const ExportContest& contest)
{
    if (contest.QsoCount() == 0)
        return u"No hay QSOs para exportar"_s;
    if (contest.CategoryIndex() < 0)
        return u"¡Falta categoría!"_s;
    return ExportTexts::Refusal(contest, ExportFormat::Edi, ExportTexts::ExportRetry());
}

QString AdifRefusal(const ExportContest& contest)
{
    if (contest.QsoCount() == 0)
        return u"¡No hay QSOs para exportar!"_s;
    return ExportTexts::Refusal(contest, ExportFormat::Adif, ExportTexts::ExportRetry());
}

QString ProtectedFileRefusal(const QString& path, const QString& contestFile)
{
    const bool contestName = QFileInfo(path).fileName().endsWith(u".tvx2"_s, Qt::CaseInsensitive);
    const bool sameFile = !contestFile.isEmpty() && ComparablePath(path) == ComparablePath(contestFile);
    if (!contestName && !sameFile)
        return {};
    return u"No se puede exportar sobre %1: es un fichero de concurso. Elija otro nombre."_s.arg(
        QDir::toNativeSeparators(path));
}

QString EdiLocatorRefusal(const ExportContest& contest)
{
    return contest.usesLocator ? QString() : u"El formato EDI solo se utiliza en concursos de VHF"_s;
}

QString AdifWarning()
{
    return u"El fichero ADIF solo sirve para uso personal del\rparticipante, NO VALE para participar en el "
           u"concurso.\rPor favor, NO LO ENVIE a la organización del concurso\rserá descalificado por ello."_s;
}

ExportOutcome WriteCabrillo(const ExportContest& contest, const QString& chosenPath,
                            const ReplaceQuestion& mayReplace)
{
    if (contest.usesLocator) {
        return WritePerBand(
            contest, ExportFormat::Cabrillo, chosenPath, CabrilloEmptyLogLines,
            [&contest](QStringList& lines, const QString& band) { BuildCabrilloLog(lines, contest, band); },
            &CabrilloBandSuffix, mayReplace);
    }
    QList<PlannedFile> files;
    QStringList lines;
    BuildCabrilloLog(lines, contest, QString());
    if (lines.size() > CabrilloEmptyLogLines)
        files.append({chosenPath, chosenPath, lines});
    ExportOutcome outcome;
    outcome.error = PlanRefusal(contest, ExportFormat::Cabrillo, chosenPath, files);
    if (!outcome.Ok())
        return outcome;
    outcome = WritePlanned(files);
    if (outcome.Ok())
        outcome.message = ProcessedHeading() + QDir::toNativeSeparators(chosenPath);
    return outcome;
}

ExportOutcome WriteEdi(const ExportContest& contest, const QString& chosenPath, const ReplaceQuestion& mayReplace)
{
    return WritePerBand(
        contest, ExportFormat::Edi, chosenPath, EdiEmptyLogLines,
        [&contest](QStringList& lines, const QString& band) { BuildEdiLog(lines, contest, band); },
        &EdiBandSuffix, mayReplace);
}

ExportOutcome WriteAdif(const ExportContest& contest, const QString& chosenPath, const QString& exportedAt)
{
    QStringList lines;
    BuildAdifLog(lines, contest, exportedAt);
    const QList<PlannedFile> files{{chosenPath, chosenPath, lines}};
    ExportOutcome outcome;
    outcome.error = PlanRefusal(contest, ExportFormat::Adif, chosenPath, files);
    if (!outcome.Ok())
        return outcome;
    outcome = WritePlanned(files);
    if (outcome.Ok())
        outcome.message = u"Se han procesado los siguientes ficheros: \r\r"_s + QFileInfo(chosenPath).fileName();
    return outcome;
}

ExportOutcome WriteCabrillo3(const ExportContest& contest, const QString& chosenPath,
                             const ReplaceQuestion& mayReplace)
{
    if (contest.usesLocator) {
        return WritePerBandWith(
            contest, ExportFormat::Cabrillo, chosenPath,
            [&contest](QStringList& lines, const QString& band) { return BuildCabrillo3Log(lines, contest, band) > 0; },
            &CabrilloBandSuffix, mayReplace);
    }
    QStringList lines;
    const int qsos = BuildCabrillo3Log(lines, contest, QString());
    return WriteWhole(contest, ExportFormat::Cabrillo, chosenPath, lines, qsos > 0,
                      ProcessedHeading() + QDir::toNativeSeparators(chosenPath));
}

QString Adif3Refusal(const ExportContest& contest)
{
    if (contest.QsoCount() == 0)
        return u"¡No hay QSOs para exportar!"_s;
    return ExportTexts::Refusal(contest, ExportFormat::Adif3, ExportTexts::ExportRetry());
}

ExportOutcome WriteAdif3(const ExportContest& contest, const QString& chosenPath, const QString& exportedAt)
{
    QStringList lines;
    BuildAdif3Log(lines, contest, exportedAt);
    return WriteWhole(contest, ExportFormat::Adif3, chosenPath, lines, true,
                      u"Se han procesado los siguientes ficheros: \r\r"_s + QFileInfo(chosenPath).fileName());
}

QString SubmissionPageNote(const ExportContest& contest)
{
    const QString page = contest.rules ? contest.rules->GetSubmissionPage() : QString();
    if (page.isEmpty())
        return {};
    return u"\r\rEste concurso recibe las listas en su página web:\r"_s + page;
}

} // namespace LogExport
