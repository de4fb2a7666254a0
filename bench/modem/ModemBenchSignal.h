#pragma once

#include <QByteArray>

#include <vector>

// Shared by the modem benchmarks: what a transmission looks like after a noisy path.
namespace ModemBenchSignal {

// Contest-like text of about `length` characters: calls, reports and serial numbers.
// Another station's text (variant 1) has calls and serials of its own, so that what
// is copied from it can be told from the wanted text.
QByteArray ContestText(int length, int variant = 0);

// Transmits text with the modem at 8000 Hz (mode 4, 5 or 6, carrier in Hz).
std::vector<float> Transmit(int mode, double carrier, const QByteArray& text);

// Adds white Gaussian noise for the given S/N in 3 kHz (signal power measured over the
// transmission), and `padSeconds` of noise before and after.
std::vector<float> AddNoise(const std::vector<float>& signal, double snrDb, unsigned seed, double padSeconds);

// Receives with the modem (AFC on) and returns the decoded bytes.
// With `times`, the time (s of audio) each byte was delivered at, to within a block.
QByteArray Receive(int mode, double carrier, const std::vector<float>& audio, std::vector<double>* times = nullptr);

// Levenshtein distance between sent and received, over the length of sent.
double CharacterErrorRate(const QByteArray& sent, const QByteArray& received);

} // namespace ModemBenchSignal
