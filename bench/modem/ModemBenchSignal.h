#pragma once

#include <QByteArray>

#include <vector>

// Shared by the modem benchmarks: what a transmission looks like after a noisy path.
namespace ModemBenchSignal {

// Contest-like text of about `length` characters: calls, reports and serial numbers.
QByteArray ContestText(int length);

// Transmits text with the modem at 8000 Hz (mode 4, 5 or 6, carrier in Hz).
std::vector<float> Transmit(int mode, double carrier, const QByteArray& text);

// Adds white Gaussian noise for the given S/N in 3 kHz (signal power measured over the
// transmission), and `padSeconds` of noise before and after.
std::vector<float> AddNoise(const std::vector<float>& signal, double snrDb, unsigned seed, double padSeconds);

// Receives with the modem (AFC on) and returns the decoded bytes.
QByteArray Receive(int mode, double carrier, const std::vector<float>& audio);

// Levenshtein distance between sent and received, over the length of sent.
double CharacterErrorRate(const QByteArray& sent, const QByteArray& received);

} // namespace ModemBenchSignal
