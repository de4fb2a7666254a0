#include "station/modem/MixerDecimator.h"

#include <complex>
#include <liquid/liquid.h>

#include <cmath>
#include <numbers>

struct MixerDecimator::Dsp
{
    struct Decimator
    {
        firdecim_crcf filter = nullptr;
        std::vector<Complex> pending;
        int fill = 0;
    };

    nco_crcf nco = nco_crcf_create(LIQUID_NCO);
    std::vector<Decimator> stages;

    ~Dsp()
    {
        for (Decimator& stage : stages)
            firdecim_crcf_destroy(stage.filter);
        nco_crcf_destroy(nco);
    }

    void Push(size_t index, Complex z, std::vector<Complex>& out)
    {
        if (index == stages.size()) {
            out.push_back(z);
            return;
        }
        Decimator& stage = stages[index];
        stage.pending[size_t(stage.fill++)] = z;
        if (stage.fill < int(stage.pending.size()))
            return;
        stage.fill = 0;
        Complex y;
        firdecim_crcf_execute(stage.filter, stage.pending.data(), &y);
        Push(index + 1, y, out);
    }
};

MixerDecimator::MixerDecimator(double inputRate, std::vector<Stage> stages)
    : m_dsp(std::make_unique<Dsp>())
    , m_inputRate(inputRate)
    , m_outputRate(inputRate)
{
    for (const Stage& stage : stages) {
        std::vector<float> h(size_t(stage.taps));
        liquid_firdes_kaiser(unsigned(h.size()), float(stage.cutoff / m_outputRate), 60.0f, 0.0f, h.data());
        float sum = 0.0f;
        for (float v : h)
            sum += v;
        for (float& v : h)
            v /= sum;   // unity gain at the centre
        Dsp::Decimator decimator;
        decimator.filter = firdecim_crcf_create(unsigned(stage.factor), h.data(), unsigned(h.size()));
        decimator.pending.resize(size_t(stage.factor));
        m_dsp->stages.push_back(std::move(decimator));
        m_outputRate /= stage.factor;
    }
}

MixerDecimator::~MixerDecimator() = default;

void MixerDecimator::SetFrequency(double hertz)
{
    nco_crcf_set_frequency(m_dsp->nco, float(2.0 * std::numbers::pi * hertz / m_inputRate));
}

void MixerDecimator::Process(const float* samples, int count, std::vector<Complex>& out)
{
    Dsp& dsp = *m_dsp;
    for (int i = 0; i < count; ++i) {
        const float x = std::isfinite(samples[i]) ? samples[i] : 0.0f;
        Complex mixed;
        nco_crcf_mix_down(dsp.nco, Complex(x, 0.0f), &mixed);
        nco_crcf_step(dsp.nco);
        dsp.Push(0, mixed, out);
    }
}

void MixerDecimator::Reset()
{
    for (Dsp::Decimator& stage : m_dsp->stages) {
        firdecim_crcf_reset(stage.filter);
        stage.fill = 0;
    }
}
