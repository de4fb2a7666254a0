#pragma once

#include <QString>

// Maidenhead locator arithmetic. A locator is six upper-case characters (field letters
// A-R, square digits 0-9, subsquare letters A-X) and stands for its subsquare; where a
// single point is needed, the subsquare's centre is used.
//
// Two longitude conventions meet here: the locator functions give longitude positive
// EAST, the great-circle functions take longitude positive WEST (as the country file
// writes it). Callers starting from locators negate the longitude.
namespace Locator {

// Earth radius used for every distance of the program, in km.
inline constexpr double EarthRadiusKm = 6367.0;

// Exactly six characters in the ranges above; lower case is rejected.
bool IsValidLocator(const QString& text);

// Latitude of the subsquare centre, degrees north positive (-90..90).
// The locator must be valid.
double LocatorLatitude(const QString& locator);

// Longitude of the subsquare centre, degrees EAST positive (-180..180).
// The locator must be valid.
double LocatorLongitude(const QString& locator);

// The locator of a point; latitude -90..90 north positive, longitude -180..180 EAST
// positive. Points outside those ranges give characters outside the locator ranges.
QString LatLongToLocator(double latitude, double longitude);

// Great-circle distance in whole km (truncated). Degrees; longitudes WEST positive.
int GreatCircleDistance(double lat1, double lon1, double lat2, double lon2);

// Initial bearing from point 1 to point 2 in whole degrees 0..359 (truncated); 0 for
// identical points. Degrees; longitudes WEST positive.
int GreatCircleBearing(double lat1, double lon1, double lat2, double lon2);

// Distance and bearing between the centres of two valid locators.
int LocatorDistance(const QString& from, const QString& to);
int LocatorBearing(const QString& from, const QString& to);

// The line the utilities page shows for two valid locators, e.g.
// "Distancia: 1702 Km, Rumbo: 222º".
QString DistanceBearingText(const QString& from, const QString& to);

// The hint under the QSO page's locator field: the bearing from the station's locator
// to what has been typed so far ("MM" or "M" completes four or five characters to the
// middle of their square), e.g. "222°"; empty below four characters, "incorrecto" when
// either locator is not valid.
QString BearingHint(const QString& station, const QString& typed);

} // namespace Locator
