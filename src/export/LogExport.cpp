#include "export/LogExport.h"

#include "app/TextFile.h"
#include "export/Adif.h"
#include "export/Cabrillo.h"
#include "export/Edi.h"
#include "export/ExportContest.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString ProcessedHeading()
{
    return u"Se han procesado los siguientes ficheros:\r"_s;
}

// Writes one file per band of the fixed order whose log has QSOs, beside chosenPath.
template <typename Build>
ExportOutcome WritePerBand(const QString& chosenPath, int emptyLines, Build build,
                           QString (*suffix)(const QString&))
{
    ExportOutcome outcome;
    // The files go beside the chosen one, in the same form (relative or absolute).
    const QString folder = chosenPath.left(chosenPath.lastIndexOf(u'/') + 1);
    const QString stem = ExportNames::Stem(chosenPath);
    QString names;
    QStringList lines;
    for (const QString& band : ExportNames::PerBandOrder()) {
        build(lines, band);
        if (lines.size() <= emptyLines)
            continue;
        const QString name = stem + suffix(band);
        const QString path = folder + name;
        if (!TextFile::WriteLines(path, lines, &outcome.error))
            return outcome;
        outcome.writtenPaths << path;
        names += name + u'\r';
    }
    outcome.message = ProcessedHeading() + names;
    return outcome;
}

} // namespace

namespace LogExport {

QString CabrilloRefusal(const ExportContest& contest)
{
    if (contest.QsoCount() == 0)
        return u"No hay QSOs para exportar"_s;
    if (contest.CategoryIndex() < 0)
        return u"¡Falta categoría!"_s;
    return {};
}

QString EdiRefusal(const ExportContest& contest)
{
    return CabrilloRefusal(contest);
}

QString AdifRefusal(const ExportContest& contest)
{
    return contest.QsoCount() == 0 ? u"¡No hay QSOs para exportar!"_s : QString();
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

ExportOutcome WriteCabrillo(const ExportContest& contest, const QString& chosenPath)
{
    if (contest.usesLocator) {
        return WritePerBand(
            chosenPath, CabrilloEmptyLogLines,
            [&contest](QStringList& lines, const QString& band) { BuildCabrilloLog(lines, contest, band); },
            &CabrilloBandSuffix);
    }
    ExportOutcome outcome;
    QStringList lines;
    BuildCabrilloLog(lines, contest, QString());
    if (lines.size() > CabrilloEmptyLogLines) {
        if (!TextFile::WriteLines(chosenPath, lines, &outcome.error))
            return outcome;
        outcome.writtenPaths << chosenPath;
    }
    outcome.message = ProcessedHeading() + QDir::toNativeSeparators(chosenPath);
    return outcome;
}

ExportOutcome WriteEdi(const ExportContest& contest, const QString& chosenPath)
{
    return WritePerBand(
        chosenPath, EdiEmptyLogLines,
        [&contest](QStringList& lines, const QString& band) { BuildEdiLog(lines, contest, band); },
        &EdiBandSuffix);
}

ExportOutcome WriteAdif(const ExportContest& contest, const QString& chosenPath, const QString& exportedAt)
{
    ExportOutcome outcome;
    QStringList lines;
    BuildAdifLog(lines, contest, exportedAt);
    if (!TextFile::WriteLines(chosenPath, lines, &outcome.error))
        return outcome;
    outcome.writtenPaths << chosenPath;
    outcome.message = u"Se han procesado los siguientes ficheros: \r\r"_s + QFileInfo(chosenPath).fileName();
    return outcome;
}

} // namespace LogExport
