// Character error rate against S/N in 3 kHz (AWGN) for PSK31 and RTTY, with the
// receive carrier set off the signal. Prints a Markdown table per mode.
//   bench_modem_cer [--quick] [psk31|rtty] [--snr HIGH:LOW] [--seed N]
// --seed picks another set of noise (the table is made with seed 1), to check that a
// change helps on noise it was not tuned on.
#include "ModemBenchSignal.h"

#include "station/modem/SoundCardModem.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Sweep
{
    const char* name;
    int mode;
    double carrier;
    double highSnr;
    double lowSnr;
    std::vector<double> offsets;
};

void Run(const Sweep& sweep, int textLength, double step, unsigned firstSeed)
{
    using namespace ModemBenchSignal;
    const QByteArray text = ContestText(textLength);
    const std::vector<float> clean = Transmit(sweep.mode, sweep.carrier, text);
    std::printf("\n%s, %d characters, %.0f s of audio per point\n\n| S/N (dB) |", sweep.name, int(text.size()),
                clean.size() / 8000.0);
    for (double offset : sweep.offsets)
        std::printf(" %+.0f Hz |", offset);
    std::printf("\n|---:|");
    for (size_t i = 0; i < sweep.offsets.size(); ++i)
        std::printf("---:|");
    std::printf("\n");
    for (double snr = sweep.highSnr; snr >= sweep.lowSnr - 1e-9; snr -= step) {
        std::printf("| %+.0f |", snr);
        // Each point has its own noise, the same whichever part of the sweep is run.
        unsigned seed = firstSeed + unsigned(std::lround(5.0 - snr)) * unsigned(sweep.offsets.size());
        for (double offset : sweep.offsets) {
            const std::vector<float> noisy = AddNoise(clean, snr, seed++, 2.0);
            const QByteArray received = Receive(sweep.mode, sweep.carrier + offset, noisy);
            std::printf(" %.2f %% |", 100.0 * CharacterErrorRate(text, received));
            if (qEnvironmentVariableIsSet("TARVOX_BENCH_VERBOSE"))
                std::fprintf(stderr, "%+.0f dB %+.0f Hz: [%s]\n", snr, offset, received.constData());
            std::fflush(stdout);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const bool quick = args.contains(u"--quick"_qs);
    const bool psk = !args.contains(u"rtty"_qs);
    const bool rtty = !args.contains(u"psk31"_qs);
    const int length = quick ? 120 : (qEnvironmentVariableIsSet("TARVOX_BENCH_LENGTH") ? qEnvironmentVariableIntValue("TARVOX_BENCH_LENGTH") : 400);
    const double step = quick ? 2.0 : 1.0;
    auto option = [&](QStringView name) {
        const qsizetype at = args.indexOf(name.toString());
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    const QStringList range = option(u"--snr").split(u':');
    const bool ranged = range.size() == 2;
    const unsigned seed = option(u"--seed").isEmpty() ? 1u : option(u"--seed").toUInt();
    if (psk)
        Run({"PSK31", SoundCardModem::ModePsk, 1000.0, ranged ? range[0].toDouble() : 5.0,
             ranged ? range[1].toDouble() : -16.0, {0.0, 7.0, 13.0}},
            length, step, seed);
    if (rtty)
        Run({"RTTY (USB)", SoundCardModem::ModeRttyUsb, 1500.0, ranged ? range[0].toDouble() : 5.0,
             ranged ? range[1].toDouble() : -10.0, {0.0, 30.0}},
            length, step, seed);
    return 0;
}
