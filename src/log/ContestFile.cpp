#include "log/ContestFile.h"

#include "app/TextFile.h"
#include "log/QsoFrequency.h"

#include <QFileInfo>

QString ContestFileData::QsoDataMarker()
{
    return QStringLiteral("=== QSO DATA ===");
}

namespace {

void AppendHeader(const ContestFileData& data, QStringList& lines)
{
    lines << data.settingsLines.mid(0, ContestFileData::SettingsLineCount);
    while (lines.size() < ContestFileData::SettingsLineCount)
        lines << QString();
    lines << data.contestId << data.category << data.province << data.station << data.operators << data.comments
          << data.band << data.master << ContestFileData::QsoDataMarker();
}

void AppendQso(const QsoValues& q, QStringList& lines)
{
    lines << q.band << q.mode << q.date << q.time << q.call << q.sent
          << QsoFrequency::StoredOwnLocator(q.ownLocator, q.frequency) << q.received << q.receivedLocator;
}

bool Refuse(QString* error, const QString& fileName, const QString& reason)
{
    if (error)
        *error = QStringLiteral("El fichero de concurso %1 no es válido:\r%2").arg(fileName, reason);
    return false;
}

} // namespace

QStringList ContestFileData::ToLines() const
{
    QStringList lines;
    lines.reserve(HeaderLineCount + LinesPerQso * qsos.size());
    AppendHeader(*this, lines);
    for (const QsoValues& qso : qsos)
        AppendQso(qso, lines);
    return lines;
}

namespace ContestFile {

bool Parse(const QStringList& lines, const QString& fileName, ContestFileData& data, QString* error)
{
    const qsizetype count = lines.size();
    if (count < ContestFileData::HeaderLineCount)
        return Refuse(error, fileName,
                      QStringLiteral("tiene %1 líneas y debería tener al menos %2 (falta la línea %3).")
                          .arg(count)
                          .arg(ContestFileData::HeaderLineCount)
                          .arg(count + 1));
    if (lines.at(ContestFileData::HeaderLineCount - 1) != ContestFileData::QsoDataMarker())
        return Refuse(error, fileName,
                      QStringLiteral("la línea %1 debería ser \"%2\".")
                          .arg(ContestFileData::HeaderLineCount)
                          .arg(ContestFileData::QsoDataMarker()));
    const qsizetype qsoLines = count - ContestFileData::HeaderLineCount;
    if (qsoLines % ContestFileData::LinesPerQso != 0) {
        const qsizetype lastWhole = ContestFileData::HeaderLineCount
                                    + (qsoLines / ContestFileData::LinesPerQso) * ContestFileData::LinesPerQso;
        return Refuse(error, fileName,
                      QStringLiteral("el QSO que empieza en la línea %1 está incompleto (cada QSO ocupa %2 "
                                     "líneas).")
                          .arg(lastWhole + 1)
                          .arg(ContestFileData::LinesPerQso));
    }

    ContestFileData parsed;
    parsed.settingsLines = lines.mid(0, ContestFileData::SettingsLineCount);
    parsed.contestId = lines.at(22);
    parsed.category = lines.at(23);
    parsed.province = lines.at(24);
    parsed.station = lines.at(25);
    parsed.operators = lines.at(26);
    parsed.comments = lines.at(27);
    parsed.band = lines.at(28);
    parsed.master = lines.at(29);
    parsed.qsos.reserve(qsoLines / ContestFileData::LinesPerQso);
    for (qsizetype i = ContestFileData::HeaderLineCount; i < count; i += ContestFileData::LinesPerQso) {
        QsoValues& q = parsed.qsos.emplace_back(QsoValues{lines.at(i), lines.at(i + 1), lines.at(i + 2),
                                                          lines.at(i + 3), lines.at(i + 4), lines.at(i + 5),
                                                          QString(), lines.at(i + 7), lines.at(i + 8)});
        QsoFrequency::SplitOwnLocator(lines.at(i + 6), q.ownLocator, q.frequency);
    }
    data = std::move(parsed);
    return true;
}

bool Read(const QString& path, ContestFileData& data, QString* error)
{
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, bytes, error))
        return false;
    const QString fileName = QFileInfo(path).fileName();
    const QStringList lines = TextFile::DecodeLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // Our files hold no control characters (the writer turns them into blanks), so a
        // file that does is not a contest file; opening it would score what was damaged
        // and the next write would change it behind the operator's back.
        if (!TextFile::IsOneLine(line))
            return Refuse(error, fileName, QStringLiteral("no es un fichero de texto (línea %1).").arg(i + 1));
        const QString bad = TextFile::UnencodableCharacters(line);
        if (!bad.isEmpty())
            return Refuse(error, fileName,
                          QStringLiteral("la línea %1 tiene caracteres que no se pueden guardar en Windows-1252 "
                                         "(«%2»); corríjala con un editor de textos.")
                              .arg(QString::number(i + 1), TextFile::Excerpt(bad)));
    }
    return Parse(lines, fileName, data, error);
}

QStringList Lines(const ContestFileData& header, const LogGrid& grid)
{
    QStringList lines;
    lines.reserve(ContestFileData::HeaderLineCount + ContestFileData::LinesPerQso * grid.QsoCount());
    AppendHeader(header, lines);
    for (int r = 1; r <= grid.QsoCount(); ++r)
        AppendQso(grid.Values(r), lines);
    return lines;
}

bool Write(const QString& path, const ContestFileData& header, const LogGrid& grid, QString* error)
{
    return TextFile::WriteLines(path, Lines(header, grid), error);
}

bool Write(const QString& path, const ContestFileData& header, const QByteArray& encodedQsos, QString* error)
{
    QStringList lines;
    lines.reserve(ContestFileData::HeaderLineCount);
    AppendHeader(header, lines);
    return TextFile::WriteParts(path, {TextFile::EncodeLines(lines), encodedQsos}, error);
}

} // namespace ContestFile
