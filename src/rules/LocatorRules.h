#pragma once

#include "rules/LogView.h"
#include "rules/ModuleState.h"
#include "rules/StatsGrid.h"

#include <QString>
#include <QStringList>

// Rules of the contests scored by Maidenhead locator (50 MHz and up), shared by the
// V-U-SHF contests and the VHF expedition log.
namespace LocatorRules {

// Data common to the V-U-SHF contests: own locator in the station field ("Locator:"),
// no province, per-band serials and multipliers, three-digit fill, band score, best
// distance in the log caption.
TContestData CommonData();

// Six characters: A-R, A-R, 0-9, 0-9, A-X, A-X, upper case only.
bool IsValidLocator(const QString& locator);

// Great-circle distance in whole km (truncated) between the centres of two valid
// locators' subsquares, on a sphere of 6367 km; 0 for identical locators.
int Distance(const QString& from, const QString& to);

// Score list of a QSO scored by distance: "0", "", "" when either locator is not valid;
// otherwise the distance times factor, the received large square (first four
// characters) and secondMult.
void ScoreDistance(QStringList& score, const QString& ownLocator, const QString& receivedLocator, int factor,
                   const QString& secondMult = {});

// The serial of the next QSO on band: one more than the last numeric sent exchange
// logged on that band, or "001"; three digits at least.
QString BandSerial(const ILogView& log, const QString& band);

// "Clasificación (<band>): <points> puntos." from the statistics row of band; "" when
// band is not one of the contest's bands.
QString BandScore(const TStatsGrid& stats, const QString& band, const QStringList& bands);

// "<N> puntos." where N adds the points of the 144, 432 and 1.2G rows, each times its
// square count when withSquares.
QString ThreeBandScore(const TStatsGrid& stats, bool withSquares);

// "Máxima distancia <band>: <call> (<locator>) <km> Km." for the highest-scoring
// non-duplicate QSO of band (earliest on ties), its points divided by factor; "" when no
// QSO of the band scored.
QString BestDistance(const ILogView& log, const QString& band, int factor);

// The category sets of the locator contests.
void AddFixedPortableCategories(TContestData& data);
void AddIaruCategories(TContestData& data);

} // namespace LocatorRules
