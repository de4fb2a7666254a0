#pragma once

#include "rules/StatsGrid.h"

#include <QString>

// Rules of the reference and expedition logs (municipality references, HF large squares,
// expedition logs).
namespace ReferenceRules {

// Received exchange as stored in the DME log: a number from 1 to 999 (a serial from a
// station outside Spain) is zero-filled to three characters, any other text to five
// characters (a municipality reference: "1001" becomes "01001").
QString DmeFill(const QString& text);

// "<P x M> puntos." from the total points and first-multiplier cells; 0 when either does
// not read as a number.
QString ReferenceProduct(const TStatsGrid& stats);

// "599" for CW, RTTY and PSK; "59" for any other mode.
QString ReportByMode(const QString& mode);

// Exactly four characters: A-R, A-R, 0-9, 0-9 (upper case only).
bool IsLargeSquare(const QString& text);

} // namespace ReferenceRules
