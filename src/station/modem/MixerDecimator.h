#pragma once

#include <complex>
#include <memory>
#include <vector>

// Mixes real audio down to complex baseband at a frequency and lowers the sample
// rate in one or more stages (liquid-dsp NCO and Kaiser-window decimators).
class MixerDecimator
{
public:
    using Complex = std::complex<float>;

    struct Stage
    {
        int factor;
        int taps;
        double cutoff;   // Hz, where the stage's filter is 6 dB down
    };

    MixerDecimator(double inputRate, std::vector<Stage> stages);
    ~MixerDecimator();
    MixerDecimator(const MixerDecimator&) = delete;
    MixerDecimator& operator=(const MixerDecimator&) = delete;

    void SetFrequency(double hertz);
    double OutputRate() const { return m_outputRate; }

    // Appends the baseband samples the audio completes to `out`. Samples that are not
    // finite count as silence.
    void Process(const float* samples, int count, std::vector<Complex>& out);

    void Reset();

private:
    struct Dsp;
    std::unique_ptr<Dsp> m_dsp;
    const double m_inputRate;
    double m_outputRate;
};
