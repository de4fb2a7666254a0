#include "station/modem/TonePairSearch.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Bins (about 1 Hz each) summed either side of each tone: continuous-phase keying
// leaves no steady line at a tone but a hump about the baud rate wide.
constexpr int ToneBins = 8;
// Spectra are averaged over a few looks: the text being sent shapes a single one.
constexpr float AverageAlpha = 0.3f;
// Noise is measured within this distance of the centre, inside the decimator's passband.
constexpr double NoiseHalfWidth = 180.0;

} // namespace

struct TonePairSearch::Fft
{
    std::vector<float> window = std::vector<float>(Size);
    fftwf_complex* in = nullptr;
    fftwf_complex* out = nullptr;
    fftwf_plan plan = nullptr;

    Fft()
    {
        for (int i = 0; i < Size; ++i)
            window[size_t(i)] = float(0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * i / Size)));
        in = fftwf_alloc_complex(Size);
        out = fftwf_alloc_complex(Size);
        plan = fftwf_plan_dft_1d(Size, in, out, FFTW_FORWARD, FFTW_ESTIMATE);
    }

    ~Fft()
    {
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);
    }
};

TonePairSearch::TonePairSearch(double sampleRate, double halfShift)
    : m_fft(std::make_unique<Fft>())
    , m_sampleRate(sampleRate)
    , m_halfShift(halfShift)
    , m_ring(Size)
    , m_power(Size)
{
}

TonePairSearch::~TonePairSearch() = default;

void TonePairSearch::Reset()
{
    std::fill(m_ring.begin(), m_ring.end(), Complex());
    m_pos = 0;
    m_fill = 0;
    m_averaged = false;
    m_noiseMean = 0.0;
}

void TonePairSearch::Add(Complex z)
{
    m_ring[size_t(m_pos)] = z;
    m_pos = (m_pos + 1) % Size;
    m_fill = std::min(m_fill + 1, Size);
}

TonePairSearch::Result TonePairSearch::Look(double halfWidth)
{
    Fft& fft = *m_fft;
    for (int i = 0; i < Size; ++i) {
        const Complex v = m_ring[size_t((m_pos + i) % Size)] * fft.window[size_t(i)];
        fft.in[i][0] = v.real();
        fft.in[i][1] = v.imag();
    }
    fftwf_execute(fft.plan);
    for (int k = 0; k < Size; ++k) {
        const float p = fft.out[k][0] * fft.out[k][0] + fft.out[k][1] * fft.out[k][1];
        m_power[size_t(k)] += (m_averaged ? AverageAlpha : 1.0f) * (p - m_power[size_t(k)]);
    }
    m_averaged = true;
    auto power = [&](int bin) { return double(m_power[size_t((bin % Size + Size) % Size)]); };

    const double binWidth = m_sampleRate / Size;
    const int tone = int(std::lround(m_halfShift / binWidth));
    auto pair = [&](int centre) {
        double sum = 0.0;
        for (int j = -ToneBins; j <= ToneBins; ++j)
            sum += power(centre + tone + j) + power(centre - tone + j);
        return sum;
    };
    const int search = std::max(0, int(halfWidth / binWidth));
    int best = 0;
    double bestPower = -1.0;
    for (int centre = -search; centre <= search; ++centre) {
        const double p = pair(centre);
        if (p > bestPower) {
            bestPower = p;
            best = centre;
        }
    }
    // The median bin is noise even with a signal there (the tones fill few bins); for
    // exponentially distributed bin powers the mean is the median over ln 2.
    const int noise = int(NoiseHalfWidth / binWidth);
    std::vector<float> around;
    around.reserve(size_t(2 * noise + 1));
    for (int bin = -noise; bin <= noise; ++bin)
        around.push_back(float(power(bin)));
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    const double noiseMean = std::max(1e-30, double(around[around.size() / 2]) / std::numbers::ln2);
    m_noiseMean = noiseMean;

    Result result;
    result.ratio = bestPower / (noiseMean * 2 * (2 * ToneBins + 1));
    const double left = pair(best - 1);
    const double right = pair(best + 1);
    const double denominator = left - 2.0 * bestPower + right;
    const double fraction = denominator < 0.0 ? std::clamp(0.5 * (left - right) / denominator, -0.5, 0.5) : 0.0;
    result.offset = (best + fraction) * binWidth;
    return result;
}

double TonePairSearch::StrongestTone(double centreHz, double nearHz, double farHz) const
{
    if (m_noiseMean <= 0.0)
        return 0.0;
    const double binWidth = m_sampleRate / Size;
    auto power = [&](int bin) { return double(m_power[size_t((bin % Size + Size) % Size)]); };
    double strongest = 0.0;
    for (int side : {-1, 1}) {
        const int from = int(std::lround((centreHz + side * nearHz) / binWidth));
        const int to = int(std::lround((centreHz + side * farHz) / binWidth));
        for (int centre = std::min(from, to); centre <= std::max(from, to); ++centre) {
            double sum = 0.0;
            for (int j = -ToneBins; j <= ToneBins; ++j)
                sum += power(centre + j);
            strongest = std::max(strongest, sum);
        }
    }
    return strongest / (m_noiseMean * (2 * ToneBins + 1));
}
