#include "refdata/ProvinceRaster.h"

#include "app/TextFile.h"
#include "refdata/EACities.h"
#include "refdata/Locator.h"

using namespace Qt::StringLiterals;

namespace {

int Index(QChar c, char16_t first)
{
    return c.unicode() - first;
}

} // namespace

ProvinceRaster::ProvinceRaster()
{
    Load(u":/refdata/provincias.bin"_s, &m_loadError);
}

bool ProvinceRaster::Load(const QString& path, QString* error)
{
    QByteArray bytes;
    if (!TextFile::ReadBytes(path, bytes, error)) {
        m_cells.clear();
        return false;
    }
    return LoadBytes(bytes, error);
}

bool ProvinceRaster::LoadBytes(const QByteArray& bytes, QString* error)
{
    m_cells.clear();
    bool valid = bytes.size() == FileSize;
    for (qsizetype i = 0; valid && i < bytes.size(); ++i)
        valid = static_cast<unsigned char>(bytes[i]) <= TEACities::AreaCount;
    if (!valid) {
        if (error)
            *error = u"El fichero de provincias de locator no es válido"_s;
        return false;
    }
    m_cells = bytes;
    m_loadError.clear();
    return true;
}

bool ProvinceRaster::CellOf(const QString& locator, int& column, int& row)
{
    if (!Locator::IsValidLocator(locator))
        return false;
    column = (Index(locator[0], u'A') - 8) * 240 + (Index(locator[2], u'0') - 1) * 24 + Index(locator[4], u'A');
    row = (Index(locator[1], u'A') - 11) * 240 + (Index(locator[3], u'0') - 7) * 24 + Index(locator[5], u'A');
    return column >= 0 && column < Columns && row >= 0 && row < Rows;
}

std::array<int, 3> ProvinceRaster::AreasAt(const QString& locator) const
{
    std::array<int, 3> areas{0, 0, 0};
    int column = 0;
    int row = 0;
    if (m_cells.isEmpty() || !CellOf(locator, column, row))
        return areas;
    const qsizetype offset = (static_cast<qsizetype>(row) * Columns + column) * 3;
    for (int k = 0; k < 3; ++k) {
        const int area = static_cast<unsigned char>(m_cells[offset + k]);
        // A cell lists its areas from the first on; nothing follows a gap.
        if (area == 0)
            break;
        areas[k] = area;
    }
    return areas;
}

bool ProvinceRaster::Allows50MHz(int area, double latitude, double longitudeEast)
{
    switch (area) {
    case 5:  // Ávila
    case 28: // Madrid
    case 40: // Segovia
    case 45: // Toledo
        return false;
    case 9:  // Burgos
    case 34: // Palencia
    case 47: // Valladolid
        return latitude >= 42.0;
    case 37: // Salamanca
    case 49: // Zamora
        return longitudeEast <= -5.666666666;
    case 16: // Cuenca
    case 19: // Guadalajara
    case 42: // Soria
        return longitudeEast >= -2.5;
    default:
        return true;
    }
}

ProvinceRaster::Search ProvinceRaster::Lookup(const QString& locator) const
{
    Search search;
    if (!Locator::IsValidLocator(locator)) {
        search.provinces = u"Locator no válido"_s;
        return search;
    }
    int column = 0;
    int row = 0;
    if (!CellOf(locator, column, row) || m_cells.isEmpty()) {
        search.provinces = u"Desconocido"_s;
        return search;
    }
    const std::array<int, 3> areas = AreasAt(locator);
    QStringList names;
    for (const int area : areas) {
        if (area != 0)
            names.append(TEACities::GetAreaName(area));
    }
    if (names.isEmpty()) {
        search.provinces = u"???"_s;
        return search;
    }
    search.provinces = names.join(u" - "_s);
    search.found = true;
    const double latitude = Locator::LocatorLatitude(locator);
    const double longitude = Locator::LocatorLongitude(locator);
    for (const int area : areas) {
        if (area != 0 && !Allows50MHz(area, latitude, longitude)) {
            search.note = u"( Área limitada en 50 MHz )"_s;
            break;
        }
    }
    return search;
}
