#include "app/PersonalSettings.h"

#include "app/TextFile.h"

#include <algorithm>

std::array<QString, 8> PersonalSettings::DefaultMessages()
{
    return {QStringLiteral("CQ TEST *"), QStringLiteral("5NN #"), QStringLiteral("TU *"), QStringLiteral("*"),
            QStringLiteral("!"),         QStringLiteral("?"),     QStringLiteral("AGN"),  QStringLiteral("NR?")};
}

QStringList PersonalSettings::ToLines() const
{
    QStringList lines;
    lines.reserve(LineCount);
    lines << callsign << name << address << postalCodeAndTown << provinceAndCountry
          << QString::number(keyerPort) << QString::number(cwSpeed) << QString::number(autoCallMs)
          << (anyKeyStopsAutoCall ? QStringLiteral("1") : QStringLiteral("0"));
    for (const QString& message : messages)
        lines << message;
    // With CAT PTT, older readers of line 20 see no port.
    lines << QString::number(soundCard) << QString::number(sideband) << QString::number(catPtt ? 0 : pttPort)
          << QString::number(pttLine) << QString::number(viewType);
    return lines;
}

bool ReadWholeNumber(const QString& text, int& value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = number;
    return ok;
}

namespace {

class LineReader
{
public:
    LineReader(const QStringList& lines, const QString& fileName, QStringList* problems)
        : m_lines(lines), m_fileName(fileName), m_problems(problems)
    {
    }

    // Line numbers count from 1.
    bool Has(int line) const { return line <= m_lines.size(); }

    void Text(int line, QString& target) const
    {
        if (Has(line))
            target = m_lines.at(line - 1);
    }

    void Number(int line, int& target, int minimum, int maximum) const
    {
        int value = 0;
        if (!ReadNumber(line, value))
            return;
        target = std::clamp(value, minimum, maximum);
    }

    void Index(int line, int& target, int count) const
    {
        int value = 0;
        if (!ReadNumber(line, value))
            return;
        if (value < 0 || value >= count) {
            Report(QStringLiteral("la línea %1 («%2») no es una opción válida (0 a %3); se mantiene %4")
                       .arg(QString::number(line), TextFile::Excerpt(m_lines.at(line - 1)),
                            QString::number(count - 1), QString::number(target)));
            return;
        }
        target = value;
    }

    // A file saved as UTF-8 may hold letters the settings cannot be written back with;
    // they become blanks now, with a warning, rather than "?" silently on the next save.
    QStringList Writable(const QStringList& lines) const
    {
        QStringList writable = lines;
        for (qsizetype i = 0; i < writable.size(); ++i) {
            const QString bad = TextFile::UnencodableCharacters(writable.at(i));
            if (bad.isEmpty())
                continue;
            for (QChar& c : writable[i])
                if (bad.contains(c))
                    c = u' ';
            Report(QStringLiteral("la línea %1 tiene caracteres que no se pueden guardar en Windows-1252 («%2»); "
                                  "se han cambiado por espacios")
                       .arg(QString::number(i + 1), TextFile::Excerpt(bad)));
        }
        return writable;
    }

private:
    bool ReadNumber(int line, int& value) const
    {
        if (!Has(line))
            return false;
        if (ReadWholeNumber(m_lines.at(line - 1), value))
            return true;
        // The target still holds its built-in value, which the caller keeps.
        Report(QStringLiteral("la línea %1 («%2») no es un número entero; se mantiene el valor por defecto")
                   .arg(QString::number(line), TextFile::Excerpt(m_lines.at(line - 1))));
        return false;
    }

    void Report(const QString& sentence) const
    {
        if (m_problems)
            m_problems->append(QStringLiteral("Fichero %1: %2.").arg(m_fileName, sentence));
    }

    const QStringList& m_lines;
    const QString& m_fileName;
    QStringList* m_problems;
};

} // namespace

PersonalSettings PersonalSettings::FromLines(const QStringList& lines, const QString& fileName,
                                             QStringList* problems)
{
    PersonalSettings settings;
    const QStringList writable = LineReader(lines, fileName, problems).Writable(lines.mid(0, LineCount));
    const LineReader reader(writable, fileName, problems);
    if (lines.size() < LineCount && problems) {
        problems->append(QStringLiteral("Fichero %1: tiene %2 líneas y deberían ser %3; las líneas %4 a %3 "
                                        "toman los valores por defecto.")
                             .arg(fileName)
                             .arg(lines.size())
                             .arg(LineCount)
                             .arg(lines.size() + 1));
    }
    reader.Text(1, settings.callsign);
    settings.callsign = settings.callsign.toUpper();
    reader.Text(2, settings.name);
    reader.Text(3, settings.address);
    reader.Text(4, settings.postalCodeAndTown);
    reader.Text(5, settings.provinceAndCountry);
    reader.Index(6, settings.keyerPort, KeyerPortCount);
    reader.Number(7, settings.cwSpeed, MinCwSpeed, MaxCwSpeed);
    reader.Number(8, settings.autoCallMs, MinAutoCallMs, MaxAutoCallMs);
    if (reader.Has(9))
        settings.anyKeyStopsAutoCall = lines.at(8) == u"1";
    for (int i = 0; i < 8; ++i)
        reader.Text(10 + i, settings.messages[static_cast<size_t>(i)]);
    reader.Index(18, settings.soundCard, SoundCardCount);
    reader.Index(19, settings.sideband, SidebandCount);
    reader.Index(20, settings.pttPort, PttPortCount);
    reader.Index(21, settings.pttLine, PttLineCount);
    reader.Index(22, settings.viewType, ViewTypeCount);
    return settings;
}
