#pragma once

#include "station/modem/ModemTransmitter.h"

#include <deque>

// BPSK31 sender: 31.25 baud differential BPSK, a "0" bit reverses the phase and a "1"
// keeps it. Between symbols the envelope follows a raised cosine, so a reversal passes
// through zero and steady carrier stays flat. A transmission is 32 reversals of
// preamble, the Varicode characters each followed by "00" (reversals while the source
// has nothing), 32 symbols of steady carrier as postamble and a last fade to silence.
class Psk31Transmitter : public ModemTransmitter
{
public:
    static constexpr double SymbolRate = 31.25;   // baud
    static constexpr int PreambleSymbols = 32;
    static constexpr int PostambleSymbols = 32;

    explicit Psk31Transmitter(double sampleRate);

    int Generate(float* out, int count) override;
    bool Finished() const override { return m_stage == Stage::Done; }

private:
    enum class Stage { Preamble, Text, Postamble, Fade, Done };

    float NextSymbol();
    void QueueCharacter();

    Stage m_stage = Stage::Preamble;
    std::deque<bool> m_bits;
    const double m_samplesPerSymbol;
    double m_symbolTime = 0.0;   // samples into the current symbol period
    float m_previous = 0.0f;     // symbol values at the start and end of the period: -1, 0, +1
    float m_current = 0.0f;
    float m_sign = 1.0f;
    bool m_started = false;
};
