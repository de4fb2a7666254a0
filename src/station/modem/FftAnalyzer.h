#pragma once

#include <QList>

#include <memory>

// Power spectrum of the received audio for the spectrum and waterfall views: a
// Hann-windowed FFT of Size samples every Hop samples, in dB relative to a full-scale
// sine, bins 0 .. Size/2 - 1 spaced sampleRate / Size apart.
class FftAnalyzer
{
public:
    static constexpr int Size = 4096;
    static constexpr int Hop = 500;    // 16 spectra a second at 8 kHz: a smooth waterfall

    FftAnalyzer();
    ~FftAnalyzer();
    FftAnalyzer(const FftAnalyzer&) = delete;
    FftAnalyzer& operator=(const FftAnalyzer&) = delete;

    // Adds samples; returns true when a new spectrum is ready (then Spectrum() and
    // Level() hold it).
    bool Add(const float* samples, int count, int* consumed);

    const QList<float>& Spectrum() const { return m_spectrum; }
    // Peak magnitude of the samples since the previous spectrum, 0..1 (more if clipped).
    float Level() const { return m_level; }

    void Reset();

private:
    struct Fft;
    std::unique_ptr<Fft> m_fft;
    QList<float> m_spectrum;
    float m_level = 0.0f;
    float m_peak = 0.0f;
    int m_fill = 0;
};
