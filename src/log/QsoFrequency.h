#pragma once

#include <QString>

#include <cstdint>

// The frequency a QSO was worked on, as the log keeps it: kHz as decimal text with "."
// and at most three decimals ("14025.3"), "" when it is not known (typed QSOs, no rig).
//
// The contest file has no line of its own for it: a file must stay readable by a
// Tarvox that knows nothing of frequencies, which checks 31 + 9n lines. It travels in
// the own-locator line, which is empty outside locator contests and which such a Tarvox
// neither scores nor exports there (not a valid locator): "14025.3 kHz". In locator
// contests that line holds the locator the distance is scored from, so the frequency
// is not kept there.
namespace QsoFrequency {

// Hz to the log's kHz text; "" for 0 or less.
QString FromHz(std::int64_t hz);
// A valid kHz text (digits, optionally "." and 1 to 3 digits, above 0) in Hz; 0 otherwise.
std::int64_t ToHz(const QString& kHz);

// The own-locator line for a QSO: the locator itself, or the frequency with its
// " kHz" suffix when there is no locator and the frequency is known.
QString StoredOwnLocator(const QString& ownLocator, const QString& kHz);
// Splits a stored own-locator line back into locator and frequency.
void SplitOwnLocator(const QString& stored, QString& ownLocator, QString& kHz);

// Cabrillo's QSO frequency: whole kHz ("14025").
QString CabrilloKHz(const QString& kHz);
// ADIF's FREQ: MHz with up to six decimals ("14.0253").
QString AdifMHz(const QString& kHz);

} // namespace QsoFrequency
