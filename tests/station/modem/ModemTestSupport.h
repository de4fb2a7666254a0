#pragma once

// Helpers shared by the modem tests: transmit text with the modem, put it through an
// AWGN path, receive it.
#include "station/modem/SoundCardModem.h"

#include <QByteArray>
#include <QObject>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace ModemTestSupport {

struct Transmission
{
    std::vector<float> audio;
    QByteArray echo;            // characters echoed, in order
    bool echoWhileIdle = false; // an echo arrived with Transmitting() false
};

inline Transmission Transmit(int mode, double carrier, const QByteArray& text, int rate = 8000,
                             bool startStopCr = false)
{
    SoundCardModem modem;
    modem.SetOutputSampleRate(rate);
    modem.SetMode(mode);
    modem.SetRxCarrier(carrier);
    modem.SetAddStartCr(startStopCr);
    modem.SetAddStopCr(startStopCr);
    modem.SetActive(true);
    Transmission result;
    qsizetype next = 0;
    QObject::connect(&modem, &SoundCardModem::TxCharRequested, [&](int* character) {
        if (next < text.size())
            *character = quint8(text[next++]);
        else
            modem.SetRequestReceive(true);
    });
    QObject::connect(&modem, &SoundCardModem::CharReceived, [&](int, const QString&, int code) {
        result.echo += char(code);
        if (!modem.Transmitting())
            result.echoWhileIdle = true;
    });
    float block[512];
    modem.SetTransmit(true);
    // A bound so that a fault cannot hang the test: 10 minutes of audio.
    for (int blocks = 0; modem.Transmitting() && blocks < 600 * rate / 512; ++blocks) {
        const int produced = modem.GenerateOutput(block, 512);
        result.audio.insert(result.audio.end(), block, block + produced);
    }
    return result;
}

// White Gaussian noise for snrDb in 3 kHz (signal power averaged over the
// transmission), with padSeconds of noise alone before and after.
inline std::vector<float> AddNoise(const std::vector<float>& signal, double snrDb, int rate, unsigned seed,
                                   double padSeconds = 1.0)
{
    double power = 0.0;
    for (float x : signal)
        power += double(x) * x;
    power /= std::max<size_t>(1, signal.size());
    const double variance = power / std::pow(10.0, snrDb / 10.0) * (rate / 2.0) / 3000.0;
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, std::sqrt(variance));
    const size_t pad = size_t(padSeconds * rate);
    std::vector<float> audio(signal.size() + 2 * pad);
    for (size_t i = 0; i < audio.size(); ++i)
        audio[i] = float((i >= pad && i < pad + signal.size() ? signal[i - pad] : 0.0) + gauss(random));
    return audio;
}

struct Reception
{
    QByteArray text;
    double finalCarrier = 0.0;
    int signalToNoise = 0;
};

inline Reception Receive(int mode, double carrier, const std::vector<float>& audio, int rate = 8000, bool afc = true)
{
    SoundCardModem modem;
    modem.SetInputSampleRate(rate);
    modem.SetMode(mode);
    modem.SetRxCarrier(carrier);
    modem.SetAfc(afc);
    modem.SetActive(true);
    Reception result;
    QObject::connect(&modem, &SoundCardModem::CharReceived,
                     [&](int, const QString&, int code) { result.text += char(code); });
    QObject::connect(&modem, &SoundCardModem::CharReceived,
                     [&] { result.signalToNoise = modem.SignalToNoise(); });
    for (size_t done = 0; done < audio.size(); done += 1000)
        modem.ProcessInput(audio.data() + done, int(std::min<size_t>(1000, audio.size() - done)));
    result.finalCarrier = modem.RxCarrier();
    return result;
}

} // namespace ModemTestSupport
