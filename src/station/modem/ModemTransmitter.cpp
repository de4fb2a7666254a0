#include "station/modem/ModemTransmitter.h"

ModemTransmitter::ModemTransmitter(double sampleRate)
    : m_sampleRate(sampleRate)
{
}

ModemTransmitter::~ModemTransmitter() = default;
