#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// What the radio's frequency and mode mean in the log's terms and back. Radio modes
// are Hamlib's names ("CW", "USB", "LSB", "FM", "RTTY", "PKTUSB"...); Tarvox modes and
// bands are the log's labels ("CW", "SSB", "FM", "RTTY", "PSK"; "20m", "144"...).
namespace RigBandPlan {

// The band label of a frequency in Hz, "" outside the amateur bands the log knows.
QString BandOf(std::int64_t hz);

// Where to put the radio on a band for a mode (Hz): the usual spot of that mode's
// segment; 0 for a label that is not a band.
std::int64_t DefaultFrequency(const QString& band, const QString& mode);

// The radio mode for a Tarvox mode on a band: "CW"; "LSB" below 10 MHz and "USB" above
// for "SSB"; "FM"; "RTTY"; "PKTUSB" for "PSK". "" for anything else.
QString RadioMode(const QString& mode, const QString& band);

// The Tarvox modes a radio mode can be working, the likeliest first: USB and LSB carry
// SSB but also PSK and RTTY through the sound card, so the log's mode is only changed
// when the radio's mode cannot be working it.
QStringList TarvoxModes(const QString& radioMode);

// The Tarvox mode to show for a radio mode: current when the radio's mode can be working
// it, else the likeliest of the contest's modes; "" when none fits.
QString FollowMode(const QString& radioMode, const QString& current, const QStringList& contestModes);

} // namespace RigBandPlan
