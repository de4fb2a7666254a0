#pragma once

#include <complex>
#include <vector>

// An HF path for 8000 Hz audio, for the modem benchmarks and tests. Everything that
// is random follows from the seed, so a run can be repeated exactly.
//
// In order: the sender's sample clock (a rate error), the ionosphere (Watterson:
// two paths of equal mean power, each a complex gain with a Gaussian Doppler
// spectrum, the second delayed), a frequency offset and a drift, a neighbour on
// the band (already faded by its own paths when fading is on), white Gaussian
// noise and static crashes.
namespace ChannelSimulator {

// ITU-R F.1487 mid-latitude conditions. Spread is the Doppler spread in Hz, twice the
// standard deviation of the Gaussian Doppler spectrum.
struct Fading
{
    int paths = 0;          // 0: none, 1: one Rayleigh path, 2: Watterson
    double delay = 0.0;     // s, of the second path
    double spread = 0.0;    // Hz
};

Fading Good();       // 0.5 ms, 0.1 Hz
Fading Moderate();   // 1 ms, 0.5 Hz
Fading Poor();       // 2 ms, 1 Hz

struct Channel
{
    double snrDb = 99.0;          // of the wanted signal in 3 kHz, its power averaged over it
    double padSeconds = 2.0;      // noise alone before and after the signal
    Fading fading;
    double offset = 0.0;          // Hz added to the signal
    double drift = 0.0;           // Hz per second, from the start of the signal
    double clockPpm = 0.0;        // sender's sample clock error, parts per million
    // A neighbour: audio of the same mode, placed from the start of the padding and
    // cut or repeated to the length of the result, at this level against the wanted
    // signal (dB, mean powers) and moved by this many Hz.
    const std::vector<float>* neighbour = nullptr;
    double neighbourDb = 0.0;
    double neighbourOffset = 0.0;
    double crashesPerSecond = 0.0;   // static crashes, Poisson arrivals
    double crashDb = 25.0;           // peak of a crash over the noise's r.m.s.
    // Signal power the S/N refers to; 0: the signal's own. Lets noise alone be made
    // at the level a signal would have.
    double referencePower = 0.0;
};

// The signal after the channel, with the padding; deterministic per seed.
std::vector<float> Apply(const std::vector<float>& signal, const Channel& channel, unsigned seed);

// Complex gain of one fading path sampled at `rate`: unit mean power, Gaussian Doppler
// spectrum of the given spread (Hz, two standard deviations). Exposed for tests.
std::vector<std::complex<double>> FadingGain(double spread, double rate, size_t count, unsigned seed);

// Moves real audio by `hertz` (analytic signal, shifted, real part), also used by tests.
std::vector<float> Shift(const std::vector<float>& audio, double hertz, double driftPerSecond = 0.0);

} // namespace ChannelSimulator
