#include "station/modem/FftAnalyzer.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

struct FftAnalyzer::Fft
{
    std::vector<float> buffer = std::vector<float>(Size);
    std::vector<float> window = std::vector<float>(Size);
    float* in = nullptr;
    fftwf_complex* out = nullptr;
    fftwf_plan plan = nullptr;
    float scale = 1.0f;

    Fft()
    {
        double sum = 0.0;
        for (int i = 0; i < Size; ++i) {
            window[i] = float(0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * i / Size)));
            sum += window[i];
        }
        // A full-scale sine reads 0 dB.
        scale = float(2.0 / sum);
        in = fftwf_alloc_real(Size);
        out = fftwf_alloc_complex(Size / 2 + 1);
        plan = fftwf_plan_dft_r2c_1d(Size, in, out, FFTW_ESTIMATE);
    }

    ~Fft()
    {
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);
    }
};

FftAnalyzer::FftAnalyzer()
    : m_fft(std::make_unique<Fft>())
{
    m_spectrum.resize(Size / 2);
}

FftAnalyzer::~FftAnalyzer() = default;

void FftAnalyzer::Reset()
{
    std::fill(m_fft->buffer.begin(), m_fft->buffer.end(), 0.0f);
    m_fill = 0;
    m_peak = 0.0f;
}

bool FftAnalyzer::Add(const float* samples, int count, int* consumed)
{
    Fft& fft = *m_fft;
    int used = 0;
    while (used < count) {
        const float x = std::isfinite(samples[used]) ? samples[used] : 0.0f;
        fft.buffer[Size - Hop + m_fill] = x;
        m_peak = std::max(m_peak, std::abs(x));
        ++used;
        if (++m_fill == Hop)
            break;
    }
    *consumed = used;
    if (m_fill < Hop)
        return false;
    m_fill = 0;
    for (int i = 0; i < Size; ++i)
        fft.in[i] = fft.buffer[i] * fft.window[i];
    std::copy(fft.buffer.begin() + Hop, fft.buffer.end(), fft.buffer.begin());
    fftwf_execute(fft.plan);
    for (int k = 0; k < Size / 2; ++k) {
        const float re = fft.out[k][0] * fft.scale;
        const float im = fft.out[k][1] * fft.scale;
        m_spectrum[k] = 10.0f * std::log10(std::max(re * re + im * im, 1e-15f));
    }
    m_level = m_peak;
    m_peak = 0.0f;
    return true;
}
