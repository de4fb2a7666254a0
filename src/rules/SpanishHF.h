#pragma once

#include "rules/ModuleState.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Rules shared by the HF contests run from Spain, in which Spanish stations send their
// province code.
namespace SpanishHF {

// Data common to the family: province required, no station field, no locator, Cabrillo
// submission, multipliers per band, three-digit fill of received serials, product score,
// province-or-serial sent exchange.
TContestData CommonData();

// The category lists shared by two modules each.
void AddSMReyCategories(TContestData& data);
void AddEADigitalCategories(TContestData& data);

// EA call area of a province code ("EA1" to "EA9"); "" for any other text.
const QString& CallArea(QStringView provinceCode);

// Call district of a call of the USA, Canada, Australia or Japan, from the country
// information list: field 1's prefix with the last digit of the call's base, "[K1]"
// for W1ABC and "[K4]" for W4/W1ABC; "" when no single base with a digit is found.
QString CallDistrict(const QStringList& country);

// Rewrites a worked prefix "[EA6]", "[EA8]" or "[EA9]" as "[EA]" in the country list.
void MergeSpanishPrefix(QStringList& country);

} // namespace SpanishHF
