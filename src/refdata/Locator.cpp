#include "refdata/Locator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Locator {
namespace {

constexpr double DegToRad = std::numbers::pi / 180.0;
constexpr double RadToDeg = 180.0 / std::numbers::pi;

bool InRange(QChar c, char first, char last)
{
    return c.unicode() >= static_cast<char16_t>(first) && c.unicode() <= static_cast<char16_t>(last);
}

int Index(QChar c, char first)
{
    return c.unicode() - static_cast<char16_t>(first);
}

double CentralAngle(double phi1, double phi2, double l1, double l2)
{
    const double c = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos(l1 - l2);
    // Rounding can push c a hair outside [-1, 1] for identical or antipodal points.
    return std::acos(std::clamp(c, -1.0, 1.0));
}

} // namespace

bool IsValidLocator(const QString& text)
{
    return text.size() == 6 && InRange(text[0], 'A', 'R') && InRange(text[1], 'A', 'R')
           && InRange(text[2], '0', '9') && InRange(text[3], '0', '9') && InRange(text[4], 'A', 'X')
           && InRange(text[5], 'A', 'X');
}

double LocatorLatitude(const QString& locator)
{
    return Index(locator[1], 'A') * 10.0 - 90.0 + Index(locator[3], '0')
           + (Index(locator[5], 'A') + 0.5) / 24.0;
}

double LocatorLongitude(const QString& locator)
{
    return Index(locator[0], 'A') * 20.0 - 180.0 + Index(locator[2], '0') * 2.0
           + (Index(locator[4], 'A') + 0.5) / 12.0;
}

QString LatLongToLocator(double latitude, double longitude)
{
    const double a = longitude + 180.0;
    const double b = latitude + 90.0;
    const auto whole = [](double v) { return static_cast<int>(std::floor(v)); };
    const auto fraction = [](double v, double unit) { return std::fmod(v, unit) / unit; };
    QString result(6, Qt::Uninitialized);
    result[0] = QChar(u'A' + whole(a / 20.0));
    result[1] = QChar(u'A' + whole(b / 10.0));
    result[2] = QChar(u'0' + whole(fraction(a, 20.0) * 10.0));
    result[3] = QChar(u'0' + whole(fraction(b, 10.0) * 10.0));
    result[4] = QChar(u'A' + whole(fraction(a, 2.0) * 24.0));
    result[5] = QChar(u'A' + whole(fraction(b, 1.0) * 24.0));
    return result;
}

int GreatCircleDistance(double lat1, double lon1, double lat2, double lon2)
{
    const double d = CentralAngle(lat1 * DegToRad, lat2 * DegToRad, lon1 * DegToRad, lon2 * DegToRad);
    return static_cast<int>(EarthRadiusKm * d);
}

int GreatCircleBearing(double lat1, double lon1, double lat2, double lon2)
{
    const double phi1 = lat1 * DegToRad;
    const double phi2 = lat2 * DegToRad;
    const double l1 = lon1 * DegToRad;
    const double l2 = lon2 * DegToRad;
    const double d = CentralAngle(phi1, phi2, l1, l2);
    const double x = std::sin(phi2) - std::sin(phi1) * std::cos(d);
    const double y = -std::cos(phi1) * std::cos(phi2) * std::sin(l2 - l1);
    // Only coincident points have no bearing (0); two points on the equator also give
    // x == 0, and atan2 still answers 90 or 270 for them. Rounding leaves coincident
    // points a hair apart (acos near 1), which south of the equator reads as 180; points
    // closer than about 6 m have no bearing worth showing.
    if ((lat1 == lat2 && lon1 == lon2) || d < 1e-6 || (x == 0.0 && y == 0.0))
        return 0;
    double theta = std::atan2(y, x);
    if (theta < 0.0)
        theta += 2.0 * std::numbers::pi;
    const int bearing = static_cast<int>(theta * RadToDeg);
    return bearing >= 360 ? 0 : bearing;
}

int LocatorDistance(const QString& from, const QString& to)
{
    return GreatCircleDistance(LocatorLatitude(from), -LocatorLongitude(from), LocatorLatitude(to),
                               -LocatorLongitude(to));
}

int LocatorBearing(const QString& from, const QString& to)
{
    return GreatCircleBearing(LocatorLatitude(from), -LocatorLongitude(from), LocatorLatitude(to),
                              -LocatorLongitude(to));
}

QString DistanceBearingText(const QString& from, const QString& to)
{
    return QStringLiteral("Distancia: %1 Km, Rumbo: %2\u00BA").arg(LocatorDistance(from, to)).arg(LocatorBearing(from, to));
}

QString BearingHint(const QString& station, const QString& typed)
{
    QString target = typed.trimmed();
    if (target.size() < 4)
        return {};
    if (target.size() == 4)
        target += QStringLiteral("MM");
    else if (target.size() == 5)
        target += u'M';
    if (!IsValidLocator(target) || !IsValidLocator(station))
        return QStringLiteral("incorrecto");
    return QString::number(LocatorBearing(station, target)) + u'\u00B0';
}

} // namespace Locator
