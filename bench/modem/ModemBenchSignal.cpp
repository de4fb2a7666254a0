#include "ModemBenchSignal.h"

#include "station/modem/SoundCardModem.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <random>

namespace ModemBenchSignal {

QByteArray ContestText(int length)
{
    static const char* const Calls[] = {"EA4ZZZ", "EA3XYZ", "EA1ABC", "EC7DEF", "EA8QRP", "EB5GHI",
                                        "F5JKL", "DL1MNO", "G4PQR", "IK2STU", "OH2VWX", "K1YZA"};
    static const char* const Provinces[] = {"M", "B", "LU", "SE", "TF", "V", "Z", "O", "BI", "CO"};
    QByteArray text;
    std::mt19937 random(7);
    int serial = 1;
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

QByteArray Receive(int mode, double carrier, const std::vector<float>& audio)
{
    SoundCardModem modem;
    modem.SetMode(mode);
    modem.SetRxCarrier(carrier);
    modem.SetActive(true);
    QByteArray received;
    QObject::connect(&modem, &SoundCardModem::CharReceived,
                     [&](int, const QString&, int code) { received += char(code); });
    for (size_t done = 0; done < audio.size(); done += 4096)
        modem.ProcessInput(audio.data() + done, int(std::min<size_t>(4096, audio.size() - done)));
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
