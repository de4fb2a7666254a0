#pragma once

#include "rules/ModuleState.h"

#include <QString>
#include <QStringView>

// Rules shared by the international DX contests (CQ WW, CQ 160, ARRL DX, ALL ASIAN,
// CQ WPX).
namespace DXRules {

// Data common to the family: no province, no locator, Cabrillo submission, product
// score, no log summary, multipliers per band, station field sent as typed.
TContestData CommonData();

// The WPX prefix of a call as typed ("EA4XYZ" gives "EA4", "F/G3XYZ" gives "F0",
// "W1XYZ/4" gives "W4"); "" when the call's parts do not give one (no part, more than
// two parts, or a second part longer than three characters). Portable designators "A",
// "E", "J", "P", "M", "MM" and "B" are ignored. A part shorter than three characters is
// its own stem ("K1/4" gives "K4").
QString WpxPrefix(QStringView call);

// Category lists. modeWord ends the Cabrillo categories ("SSB", "CW", "RY", "RTTY").
// CQ WW and ARRL DX: 42 single-operator categories plus three multi-operator ones and
// the check log.
void AddCQWWCategories(TContestData& data, const QString& modeWord);
// CQ 160 (8 categories); withMultiOne false gives the ARRL 160 list (7 categories).
void AddCQ160Categories(TContestData& data, const QString& modeWord, bool withMultiOne);
void AddAllAsianCategories(TContestData& data, const QString& modeWord);
// CQ WPX SSB and CW: the CQ WW list with "(Rookie)" and "(TB-WIRES)" overlay variants.
void AddWPXCategories(TContestData& data, const QString& modeWord);
void AddWPXRttyCategories(TContestData& data);

} // namespace DXRules
