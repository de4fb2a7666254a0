// Character error rate against S/N in 3 kHz (AWGN) for PSK31 and RTTY, with the
// receive carrier set off the signal. Prints a Markdown table per mode.
//   bench_modem_cer [--quick] [psk31|rtty]
#include "ModemBenchSignal.h"

#include "station/modem/SoundCardModem.h"

#include <QCoreApplication>
#include <QStringList>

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

void Run(const Sweep& sweep, int textLength, double step)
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
    unsigned seed = 1;
    for (double snr = sweep.highSnr; snr >= sweep.lowSnr - 1e-9; snr -= step) {
        std::printf("| %+.0f |", snr);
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
    if (psk)
        Run({"PSK31", SoundCardModem::ModePsk, 1000.0, 5.0, -16.0, {0.0, 7.0, 13.0}}, length, step);
    if (rtty)
        Run({"RTTY (USB)", SoundCardModem::ModeRttyUsb, 1500.0, 5.0, -10.0, {0.0, 30.0}}, length, step);
    return 0;
}
