#include "ChannelSimulator.h"

#include <complex>
#include <fftw3.h>
#include <liquid/liquid.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace ChannelSimulator {

namespace {

using Complex = std::complex<double>;
constexpr double Rate = 8000.0;
constexpr double GainRate = 100.0;   // Hz: the path gains are made here, then interpolated
constexpr double Pi = std::numbers::pi;

// Seeds of the separate random streams, so that adding crashes does not change the
// noise, nor a neighbour the fading.
unsigned Stream(unsigned seed, unsigned stream)
{
    return seed * 2654435761u + stream * 40503u + 1u;
}

// The analytic signal (negative frequencies removed) of real audio, by FFT.
std::vector<Complex> Analytic(const std::vector<float>& audio)
{
    size_t size = 1;
    while (size < audio.size())
        size *= 2;
    fftwf_complex* buffer = fftwf_alloc_complex(size);
    fftwf_plan forward = fftwf_plan_dft_1d(int(size), buffer, buffer, FFTW_FORWARD, FFTW_ESTIMATE);
    fftwf_plan backward = fftwf_plan_dft_1d(int(size), buffer, buffer, FFTW_BACKWARD, FFTW_ESTIMATE);
    for (size_t i = 0; i < size; ++i) {
        buffer[i][0] = i < audio.size() ? audio[i] : 0.0f;
        buffer[i][1] = 0.0f;
    }
    fftwf_execute(forward);
    for (size_t k = 1; k < size; ++k) {
        const float scale = k < size / 2 ? 2.0f : (k == size / 2 ? 1.0f : 0.0f);
        buffer[k][0] *= scale;
        buffer[k][1] *= scale;
    }
    fftwf_execute(backward);
    std::vector<Complex> result(audio.size());
    for (size_t i = 0; i < audio.size(); ++i)
        result[i] = Complex(buffer[i][0], buffer[i][1]) / double(size);
    fftwf_destroy_plan(forward);
    fftwf_destroy_plan(backward);
    fftwf_free(buffer);
    return result;
}

double Power(const std::vector<float>& audio)
{
    double sum = 0.0;
    for (float x : audio)
        sum += double(x) * x;
    return sum / double(std::max<size_t>(1, audio.size()));
}

// Watterson: paths of equal mean power adding to one, the k-th delayed by k x delay.
void Fade(std::vector<Complex>& signal, const Fading& fading, unsigned seed)
{
    if (fading.paths <= 0)
        return;
    const std::vector<Complex> dry = signal;
    std::fill(signal.begin(), signal.end(), Complex());
    const int delay = int(std::lround(fading.delay * Rate));
    for (int path = 0; path < fading.paths; ++path) {
        const std::vector<Complex> gain = FadingGain(fading.spread, Rate, signal.size(), Stream(seed, 10u + unsigned(path)));
        const double share = std::sqrt(1.0 / fading.paths);
        for (size_t i = size_t(path * delay); i < signal.size(); ++i)
            signal[i] += share * gain[i] * dry[i - size_t(path * delay)];
    }
}

std::vector<float> Resample(const std::vector<float>& audio, double ppm)
{
    if (ppm == 0.0)
        return audio;
    // A sender whose clock runs fast sends its samples in less of our time.
    resamp_rrrf resampler = resamp_rrrf_create_default(float(1.0 / (1.0 + ppm * 1e-6)));
    std::vector<float> out;
    out.reserve(audio.size() + 16);
    float y[4];
    for (float x : audio) {
        unsigned written = 0;
        resamp_rrrf_execute(resampler, x, y, &written);
        out.insert(out.end(), y, y + written);
    }
    resamp_rrrf_destroy(resampler);
    return out;
}

} // namespace

Fading Good()
{
    return {2, 0.5e-3, 0.1};
}

Fading Moderate()
{
    return {2, 1e-3, 0.5};
}

Fading Poor()
{
    return {2, 2e-3, 1.0};
}

std::vector<std::complex<double>> FadingGain(double spread, double rate, size_t count, unsigned seed)
{
    if (spread <= 0.0)
        return std::vector<Complex>(count, Complex(1.0, 0.0));
    // White complex noise through a filter whose response is the square root of the
    // Gaussian Doppler spectrum exp(-f^2 / 2 sigma^2): again a Gaussian, in time of
    // standard deviation 1 / (2 sqrt(2) pi sigma).
    const double sigma = spread / 2.0;
    const double width = 1.0 / (2.0 * std::sqrt(2.0) * Pi * sigma);
    const int half = int(std::ceil(4.0 * width * GainRate));
    std::vector<double> h(size_t(2 * half + 1));
    double energy = 0.0;
    for (int n = -half; n <= half; ++n) {
        const double t = n / GainRate;
        h[size_t(n + half)] = std::exp(-t * t / (2.0 * width * width));
        energy += h[size_t(n + half)] * h[size_t(n + half)];
    }
    for (double& v : h)
        v /= std::sqrt(energy);   // unit input power, unit output power

    const size_t slow = size_t(std::ceil(double(count) / rate * GainRate)) + 2;
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, std::sqrt(0.5));
    std::vector<Complex> white(slow + h.size());
    for (Complex& w : white)
        w = Complex(gauss(random), gauss(random));
    std::vector<Complex> shaped(slow);
    for (size_t i = 0; i < slow; ++i) {
        Complex sum;
        for (size_t k = 0; k < h.size(); ++k)
            sum += h[k] * white[i + k];
        shaped[i] = sum;
    }
    std::vector<Complex> gain(count);
    for (size_t i = 0; i < count; ++i) {
        const double at = double(i) / rate * GainRate;
        const size_t before = size_t(at);
        const double fraction = at - double(before);
        gain[i] = (1.0 - fraction) * shaped[before] + fraction * shaped[before + 1];
    }
    return gain;
}

std::vector<float> Shift(const std::vector<float>& audio, double hertz, double driftPerSecond)
{
    if (hertz == 0.0 && driftPerSecond == 0.0)
        return audio;
    const std::vector<Complex> analytic = Analytic(audio);
    std::vector<float> out(audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        const double t = double(i) / Rate;
        const double phase = 2.0 * Pi * (hertz * t + 0.5 * driftPerSecond * t * t);
        out[i] = float((analytic[i] * std::polar(1.0, std::remainder(phase, 2.0 * Pi))).real());
    }
    return out;
}

std::vector<float> Apply(const std::vector<float>& signal, const Channel& channel, unsigned seed)
{
    const double power = channel.referencePower > 0.0 ? channel.referencePower : Power(signal);
    const size_t pad = size_t(channel.padSeconds * Rate);
    const std::vector<float> sent = Resample(signal, channel.clockPpm);
    const size_t length = sent.size() + 2 * pad;

    std::vector<float> placed(length, 0.0f);
    std::copy(sent.begin(), sent.end(), placed.begin() + std::ptrdiff_t(pad));
    std::vector<Complex> air = Analytic(placed);
    Fade(air, channel.fading, Stream(seed, 1));
    for (size_t i = 0; i < length; ++i) {
        const double t = (double(i) - double(pad)) / Rate;
        const double phase = 2.0 * Pi * (channel.offset * t + 0.5 * channel.drift * t * t);
        air[i] *= std::polar(1.0, std::remainder(phase, 2.0 * Pi));
    }

    if (channel.neighbour != nullptr && !channel.neighbour->empty()) {
        std::vector<float> other(length);
        for (size_t i = 0; i < length; ++i)
            other[i] = (*channel.neighbour)[i % channel.neighbour->size()];
        const double scale = std::sqrt(power / std::max(1e-30, Power(*channel.neighbour)) * std::pow(10.0, channel.neighbourDb / 10.0));
        std::vector<Complex> near = Analytic(other);
        Fade(near, channel.fading, Stream(seed, 2));
        for (size_t i = 0; i < length; ++i) {
            const double phase = 2.0 * Pi * channel.neighbourOffset * double(i) / Rate;
            air[i] += scale * near[i] * std::polar(1.0, std::remainder(phase, 2.0 * Pi));
        }
    }

    // White noise of variance v holds v / (Rate / 2) per hertz; 3 kHz of it is the reference.
    const double variance = power / std::pow(10.0, channel.snrDb / 10.0) * (Rate / 2.0) / 3000.0;
    std::mt19937 noiseRandom(Stream(seed, 3));
    std::normal_distribution<double> gauss(0.0, std::sqrt(variance));
    std::vector<float> audio(length);
    for (size_t i = 0; i < length; ++i)
        audio[i] = float(air[i].real() + gauss(noiseRandom));

    if (channel.crashesPerSecond > 0.0) {
        // A crash: a burst of wide-band noise that decays in a few milliseconds.
        std::mt19937 crashRandom(Stream(seed, 4));
        std::exponential_distribution<double> interval(channel.crashesPerSecond);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::normal_distribution<double> unit(0.0, 1.0);
        const double peak = std::sqrt(variance) * std::pow(10.0, channel.crashDb / 20.0);
        for (double at = interval(crashRandom); at * Rate < double(length); at += interval(crashRandom)) {
            const double decay = (2.0 + 8.0 * uniform(crashRandom)) * 1e-3 * Rate;
            const double level = peak * (0.5 + 0.5 * uniform(crashRandom));
            for (size_t i = size_t(at * Rate), k = 0; i < length && double(k) < 6.0 * decay; ++i, ++k)
                audio[i] += float(level * std::exp(-double(k) / decay) * unit(crashRandom));
        }
    }
    return audio;
}

} // namespace ChannelSimulator
