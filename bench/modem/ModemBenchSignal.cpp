#include "ModemBenchSignal.h"

#include "station/modem/SoundCardModem.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <random>

namespace ModemBenchSignal {

QByteArray ContestText(int length, int variant)
{
    static const char* const OurCalls[] = {"EA4ZZZ", "EA3XYZ", "EA1ABC", "EC7DEF", "EA8QRP", "EB5GHI",
                                           "F5JKL", "DL1MNO", "G4PQR", "IK2STU", "OH2VWX", "K1YZA"};
    static const char* const OtherCalls[] = {"OK1HQW", "SP9UVB", "YU1KJD", "HA5WQT", "LZ2BNM", "9A3RFP",
                                             "S51CXJ", "OE6VKY", "ON4HJW", "PA3QZX", "SM5FBD", "LY2UTJ"};
    static const char* const Provinces[] = {"M", "B", "LU", "SE", "TF", "V", "Z", "O", "BI", "CO"};
    const auto& Calls = variant == 0 ? OurCalls : OtherCalls;
    QByteArray text;
    std::mt19937 random(variant == 0 ? 7u : 11u);
    int serial = variant == 0 ? 1 : 601;
    while (text.size() < length) {
        const char* call = Calls[random() % std::size(Calls)];
        switch (random() % 4) {
        case 0:
            text += QByteArray("CQ TEST ") + call + ' ' + call + " TEST ";
            break;
        case 1:
            text += QByteArray(call) + " 599 " + QByteArray::number(serial++).rightJustified(3, '0') + ' '
                    + Provinces[random() % std::size(Provinces)] + ' ';
            break;
        case 2:
            text += QByteArray("TU ") + call + " 5NN " + QByteArray::number(serial++) + " QRZ? ";
            break;
        default:
            text += QByteArray(call) + " DE EA4ZZZ 73 ";
            break;
        }
    }
    return text.left(length);
}

std::vector<float> Transmit(int mode, double carrier, const QByteArray& text)
{
    SoundCardModem modem;
    modem.SetMode(mode);
    modem.SetRxCarrier(carrier);
    modem.SetActive(true);
    qsizetype next = 0;
    QObject::connect(&modem, &SoundCardModem::TxCharRequested, [&](int* character) {
        if (next < text.size())
            *character = quint8(text[next++]);
        else
            modem.SetRequestReceive(true);
    });
    std::vector<float> audio;
    float block[1024];
    modem.SetTransmit(true);
    while (modem.Transmitting()) {
        const int produced = modem.GenerateOutput(block, 1024);
        audio.insert(audio.end(), block, block + produced);
    }
    return audio;
}

std::vector<float> AddNoise(const std::vector<float>& signal, double snrDb, unsigned seed, double padSeconds)
{
    double power = 0.0;
    for (float x : signal)
        power += double(x) * x;
    power /= std::max<size_t>(1, signal.size());
    constexpr double Rate = 8000.0;
    // White noise of variance v has v / (Rate / 2) per hertz; 3 kHz of it is the reference.
    const double variance = power / std::pow(10.0, snrDb / 10.0) * (Rate / 2.0) / 3000.0;
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0.0, std::sqrt(variance));
    const size_t pad = size_t(padSeconds * Rate);
    std::vector<float> audio(signal.size() + 2 * pad);
    for (size_t i = 0; i < audio.size(); ++i) {
        const double s = i >= pad && i < pad + signal.size() ? signal[i - pad] : 0.0;
        audio[i] = float(s + gauss(random));
    }
    return audio;
}

QByteArray Receive(int mode, double carrier, const std::vector<float>& audio, std::vector<double>* times)
{
    SoundCardModem modem;
    modem.SetMode(mode);
    modem.SetRxCarrier(carrier);
    modem.SetActive(true);
    QByteArray received;
    QObject::connect(&modem, &SoundCardModem::CharReceived,
                     [&](int, const QString&, int code) { received += char(code); });
    const size_t block = times ? 160 : 4096;
    for (size_t done = 0; done < audio.size(); done += block) {
        modem.ProcessInput(audio.data() + done, int(std::min(block, audio.size() - done)));
        if (times)
            times->resize(size_t(received.size()), double(done + block) / 8000.0);
    }
    return received;
}

double CharacterErrorRate(const QByteArray& sent, const QByteArray& received)
{
    std::vector<int> previous(size_t(received.size()) + 1), current(previous.size());
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= sent.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= received.size(); ++j) {
            const int substitution = previous[size_t(j - 1)] + (sent[i - 1] == received[j - 1] ? 0 : 1);
            current[size_t(j)] = std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return sent.isEmpty() ? 0.0 : double(previous.back()) / sent.size();
}

} // namespace ModemBenchSignal
