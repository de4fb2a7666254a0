#pragma once

#include "station/modem/Ita2Encoder.h"
#include "station/modem/ModemTransmitter.h"

#include <deque>

// RTTY sender: 45.45 baud, 170 Hz shift, ITA2 with 1 start, 5 data and 1.5 stop bits,
// phase-continuous tones. Mark is the higher radio frequency: on USB the higher audio
// tone, on LSB the lower. A transmission opens with mark and LTRS, sends LTRS while
// the source has nothing, and ends with a short mark; both ends fade over 5 ms.
// Characters ITA2 lacks are skipped.
class RttyTransmitter : public ModemTransmitter
{
public:
    static constexpr double BaudRate = 45.45;
    static constexpr double Shift = 170.0;   // Hz

    // upperSideband: the rig is on USB (mark = carrier + 85 Hz).
    RttyTransmitter(double sampleRate, bool upperSideband);

    int Generate(float* out, int count) override;
    bool Finished() const override { return m_stage == Stage::Done; }

private:
    enum class Stage { Preamble, Text, Postamble, Done };
    struct Element
    {
        bool mark;
        double bits;   // duration in bit times
    };

    bool NextElement();
    void QueueCode(quint8 code);
    void QueueCharacter();

    const bool m_upperSideband;
    const double m_samplesPerBit;
    Stage m_stage = Stage::Preamble;
    Ita2Encoder m_encoder;
    std::deque<Element> m_elements;
    bool m_mark = true;
    double m_remaining = 0.0;   // samples left in the current element
    double m_sampleIndex = 0.0;
    double m_totalSamples = -1.0;   // known once the postamble is queued
};
