#include "refdata/EACities.h"

#include "app/TextFile.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array<const char16_t*, TEACities::AreaCount> AreaNames = {
    u"(01) Álava", u"(02) Albacete", u"(03) Alicante", u"(04) Almería", u"(05) Ávila",
    u"(06) Badajoz", u"(07) Baleares", u"(08) Barcelona", u"(09) Burgos", u"(10) Cáceres",
    u"(11) Cádiz", u"(12) Castellón", u"(13) Ciudad Real", u"(14) Córdoba", u"(15) A Coruña",
    u"(16) Cuenca", u"(17) Girona", u"(18) Granada", u"(19) Guadalajara", u"(20) Guipuzcoa",
    u"(21) Huelva", u"(22) Huesca", u"(23) Jaén", u"(24) León", u"(25) Lleida",
    u"(26) La Rioja", u"(27) Lugo", u"(28) Madrid", u"(29) Málaga", u"(30) Murcia",
    u"(31) Navarra", u"(32) Ourense", u"(33) Asturias", u"(34) Palencia", u"(35) Las Palmas",
    u"(36) Pontevedra", u"(37) Salamanca", u"(38) Santa Cruz de Tenerife", u"(39) Cantabria",
    u"(40) Segovia", u"(41) Sevilla", u"(42) Soria", u"(43) Tarragona", u"(44) Teruel",
    u"(45) Toledo", u"(46) Valencia", u"(47) Valladolid", u"(48) Vizcaya", u"(49) Zamora",
    u"(50) Zaragoza", u"(51) Ceuta", u"(52) Melilla",
    u"     Mediterráneo", u"     Portugal", u"     Atlántico", u"     Francia", u"     Andorra",
    u"     Cantábrico", u"     África", u"     Gibraltar", u"     Islas Columbretes",
    u"     Isla de Alborán",
};

const QString EmbeddedTable = u":/refdata/municipios.txt"_s;

QString Padded(const QString& text, qsizetype width)
{
    return text.leftJustified(width, u' ', true);
}

bool IsCode(const QString& code)
{
    return code.size() == 5 && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

TEACities::TEACities()
{
    LoadMunicipalities(EmbeddedTable, &m_loadError);
}

bool TEACities::LoadMunicipalities(const QString& path, QString* error)
{
    QStringList lines;
    if (!TextFile::ReadLines(path, lines, error)) {
        m_municipalities.clear();
        return false;
    }
    LoadMunicipalityLines(lines);
    m_loadError.clear();
    return true;
}

void TEACities::LoadMunicipalityLines(const QStringList& lines)
{
    m_municipalities.clear();
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 3)
            continue;
        Municipality municipality{fields[0].trimmed(), fields[1].trimmed(), fields[2].trimmed()};
        if (!IsCode(municipality.code) || municipality.name.isEmpty())
            continue;
        m_municipalities.append(municipality);
    }
    std::stable_sort(m_municipalities.begin(), m_municipalities.end(),
                     [](const Municipality& a, const Municipality& b) { return a.code < b.code; });
}

QStringList TEACities::GetProvinceList() const
{
    QStringList list;
    for (int number = 1; number <= ProvinceCount; ++number)
        list.append(AreaEntry(number));
    return list;
}

QList<TEACities::Municipality> TEACities::MunicipalitiesOf(int provinceIndex) const
{
    QList<Municipality> result;
    if (provinceIndex < 0 || provinceIndex >= ProvinceCount)
        return result;
    const QString key = u"%1"_s.arg(provinceIndex + 1, 2, 10, QChar(u'0'));
    for (const Municipality& municipality : m_municipalities) {
        if (municipality.code.startsWith(key))
            result.append(municipality);
    }
    // Spanish collation whatever the user's locale: "Ávila" among the A's, "Ñ" after "N".
    QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(result.begin(), result.end(), [&collator](const Municipality& a, const Municipality& b) {
        const int order = collator.compare(a.name, b.name);
        return order != 0 ? order < 0 : a.code < b.code;
    });
    return result;
}

const QStringList& TEACities::GetMunicipalities(int provinceIndex)
{
    m_result.clear();
    for (const Municipality& municipality : MunicipalitiesOf(provinceIndex))
        m_result.append(Padded(municipality.name, 100) + Padded(municipality.code, 10) + Padded(municipality.locator, 10));
    return m_result;
}

TEACities::Municipality TEACities::ParseMunicipalityLine(const QString& line)
{
    return {line.mid(100, 10).trimmed(), line.left(100).trimmed(), line.mid(110, 10).trimmed()};
}

QString TEACities::AreaEntry(int number)
{
    if (number < 1 || number > AreaCount)
        return QString();
    return QString::fromUtf16(AreaNames[number - 1]);
}

QString TEACities::GetAreaName(int number)
{
    return AreaEntry(number).mid(5);
}
