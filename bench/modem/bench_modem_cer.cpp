// Character error rate of PSK31 and RTTY. Prints Markdown tables:
//  - awgn: against S/N in 3 kHz (AWGN), with the receive carrier set off the signal;
//  - hf: over simulated HF paths (Watterson fading, a strong neighbour, drift, clock
//    error, static crashes), several sets of noise per condition;
//  - overs: contest-style short overs with idle between them, and what prints on
//    noise alone.
//   bench_modem_cer [awgn|hf|overs] [--quick] [psk31|rtty] [--snr HIGH:LOW] [--seed N]
//                   [--seeds N] [--only TEXT]
// --seed picks another set of noise (the tables are made with seed 1), to check that a
// change helps on noise it was not tuned on; --seeds sets how many sets of noise the
// hf and overs tables average (5 unless told); --only runs the hf rows whose name
// contains TEXT, and the overs rows whose "mode, channel S/N dB" does.
#include "ChannelSimulator.h"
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

struct Condition
{
    const char* name;
    int mode;
    ChannelSimulator::Channel channel;
    double offset = 0.0;   // receive carrier minus transmit carrier, Hz
};

// Received text that can only have come from the neighbour: windows of 8 characters
// found in its text and not in the wanted one.
int NeighbourWindows(const QByteArray& received, const QByteArray& wanted, const QByteArray& neighbour)
{
    int windows = 0;
    for (qsizetype i = 0; i + 8 <= received.size(); ++i) {
        const QByteArray window = received.mid(i, 8);
        if (neighbour.contains(window) && !wanted.contains(window)) {
            ++windows;
            if (qEnvironmentVariableIsSet("TARVOX_BENCH_VERBOSE"))
                std::fprintf(stderr, "neighbour window [%s]\n", window.constData());
        }
    }
    return windows;
}

void RunHf(bool psk, bool rtty, int textLength, unsigned firstSeed, int seeds, const QString& only)
{
    using namespace ModemBenchSignal;
    using ChannelSimulator::Channel;
    const int Psk = SoundCardModem::ModePsk;
    const int Rtty = SoundCardModem::ModeRttyUsb;
    const QByteArray text = ContestText(textLength);
    const QByteArray otherText = ContestText(3 * textLength, 1);
    std::vector<float> clean[2], other[2];
    const double carriers[2] = {1000.0, 1500.0};
    for (int m = 0; m < 2; ++m) {
        if ((m == 0 && !psk) || (m == 1 && !rtty))
            continue;
        clean[m] = Transmit(m == 0 ? Psk : Rtty, carriers[m], text);
        other[m] = Transmit(m == 0 ? Psk : Rtty, carriers[m], otherText);
    }
    auto snr = [](double db) {
        Channel channel;
        channel.snrDb = db;
        return channel;
    };
    auto faded = [&](ChannelSimulator::Fading fading, double db) {
        Channel channel = snr(db);
        channel.fading = fading;
        return channel;
    };
    auto flat = [&](double spread, double db) { return faded({1, 0.0, spread}, db); };
    auto neighbour = [&](int m, double hertz, double levelDb, double db) {
        Channel channel = snr(db);
        channel.neighbour = &other[m];
        channel.neighbourDb = levelDb;
        channel.neighbourOffset = hertz;
        return channel;
    };
    auto moved = [&](double offset, double drift, double ppm, double db) {
        Channel channel = snr(db);
        channel.offset = offset;
        channel.drift = drift;
        channel.clockPpm = ppm;
        return channel;
    };
    auto crashes = [&](double perSecond, double db) {
        Channel channel = snr(db);
        channel.crashesPerSecond = perSecond;
        return channel;
    };
    const std::vector<Condition> conditions = {
        {"PSK31 AWGN -12 dB", Psk, snr(-12.0)},
        {"PSK31 AWGN -12 dB, 13 Hz off", Psk, snr(-12.0), 13.0},
        {"PSK31 good fading +3 dB", Psk, faded(ChannelSimulator::Good(), 3.0)},
        {"PSK31 moderate fading +12 dB", Psk, faded(ChannelSimulator::Moderate(), 12.0)},
        {"PSK31 moderate fading +3 dB", Psk, faded(ChannelSimulator::Moderate(), 3.0)},
        {"PSK31 moderate fading -5 dB", Psk, faded(ChannelSimulator::Moderate(), -5.0)},
        {"PSK31 poor fading +12 dB", Psk, faded(ChannelSimulator::Poor(), 12.0)},
        {"PSK31 poor fading +3 dB", Psk, faded(ChannelSimulator::Poor(), 3.0)},
        {"PSK31 one path, 0.1 Hz spread +12 dB", Psk, flat(0.1, 12.0)},
        {"PSK31 one path, 0.5 Hz spread +12 dB", Psk, flat(0.5, 12.0)},
        {"PSK31 neighbour +10 dB at +50 Hz, +10 dB", Psk, neighbour(0, 50.0, 10.0, 10.0)},
        {"PSK31 neighbour +10 dB at -50 Hz, +10 dB", Psk, neighbour(0, -50.0, 10.0, 10.0)},
        {"PSK31 neighbour +10 dB at +40 Hz, +10 dB", Psk, neighbour(0, 40.0, 10.0, 10.0)},
        {"PSK31 neighbour +10 dB at +30 Hz, +10 dB", Psk, neighbour(0, 30.0, 10.0, 10.0)},
        {"PSK31 neighbour +10 dB at +60 Hz, +10 dB", Psk, neighbour(0, 60.0, 10.0, 10.0)},
        {"PSK31 neighbour +10 dB at +50 Hz, -5 dB", Psk, neighbour(0, 50.0, 10.0, -5.0)},
        {"PSK31 neighbour +20 dB at +100 Hz, +3 dB", Psk, neighbour(0, 100.0, 20.0, 3.0)},
        {"PSK31 8 Hz off, drifting 2 Hz/min, -8 dB", Psk, moved(8.0, 2.0 / 60.0, 0.0, -8.0)},
        {"PSK31 sender clock +200 ppm, -8 dB", Psk, moved(0.0, 0.0, 200.0, -8.0)},
        {"PSK31 2 crashes/s, 0 dB", Psk, crashes(2.0, 0.0)},
        {"RTTY AWGN -7 dB", Rtty, snr(-7.0)},
        {"RTTY moderate fading +12 dB", Rtty, faded(ChannelSimulator::Moderate(), 12.0)},
        {"RTTY moderate fading +3 dB", Rtty, faded(ChannelSimulator::Moderate(), 3.0)},
        {"RTTY poor fading +12 dB", Rtty, faded(ChannelSimulator::Poor(), 12.0)},
        {"RTTY neighbour +10 dB at +250 Hz, -6 dB", Rtty, neighbour(1, 250.0, 10.0, -6.0)},
        {"RTTY neighbour +10 dB at -250 Hz, -6 dB", Rtty, neighbour(1, -250.0, 10.0, -6.0)},
        {"RTTY 20 Hz off, drifting 2 Hz/min, -5 dB", Rtty, moved(20.0, 2.0 / 60.0, 0.0, -5.0)},
        {"RTTY sender clock +200 ppm, -5 dB", Rtty, moved(0.0, 0.0, 200.0, -5.0)},
        {"RTTY 2 crashes/s, 0 dB", Rtty, crashes(2.0, 0.0)},
    };
    std::printf("\n%d characters per set of noise, %d sets (seeds %u, %u, ...)\n\n", int(text.size()), seeds,
                firstSeed, firstSeed + 1000);
    std::printf("| condition | mean CER | worst | neighbour's text copied |\n|---|---:|---:|---:|\n");
    for (const Condition& condition : conditions) {
        const int m = condition.mode == Psk ? 0 : 1;
        if (clean[m].empty() || (!only.isEmpty() && !QString::fromLatin1(condition.name).contains(only)))
            continue;
        double sum = 0.0, worst = 0.0;
        int copied = 0;
        for (int s = 0; s < seeds; ++s) {
            const unsigned seed = firstSeed + 1000u * unsigned(s);
            const std::vector<float> audio = ChannelSimulator::Apply(clean[m], condition.channel, seed);
            const QByteArray received = Receive(condition.mode, carriers[m] + condition.offset, audio);
            const double cer = CharacterErrorRate(text, received);
            sum += cer;
            worst = std::max(worst, cer);
            if (condition.channel.neighbour)
                copied += NeighbourWindows(received, text, otherText);
            if (qEnvironmentVariableIsSet("TARVOX_BENCH_VERBOSE"))
                std::fprintf(stderr, "%s seed %u: %.2f %% [%s]\n", condition.name, seed, 100.0 * cer, received.constData());
        }
        std::printf("| %s | %.2f %% | %.2f %% | %s |\n", condition.name, 100.0 * sum / seeds, 100.0 * worst,
                    condition.channel.neighbour ? (copied > 0 ? "yes" : "no") : "");
        std::fflush(stdout);
    }
}

// Characters of `sent` lost at its start: the most leading characters whose loss
// explains the received text as well as the best alignment does.
int LostAtStart(const QByteArray& sent, const QByteArray& received)
{
    using ModemBenchSignal::CharacterErrorRate;
    const auto distance = [&](qsizetype from) {
        const QByteArray rest = sent.mid(from);
        return int(std::lround(CharacterErrorRate(rest, received) * double(rest.size())));
    };
    const int best = distance(0);
    int lost = 0;
    for (qsizetype k = 1; k <= sent.size(); ++k) {
        if (distance(k) + k == best)
            lost = int(k);
    }
    return lost;
}

void RunOvers(bool psk, bool rtty, unsigned firstSeed, int seeds, const QString& only)
{
    using namespace ModemBenchSignal;
    constexpr int Overs = 20;
    constexpr double Idle = 4.0;   // s of noise between overs
    std::printf("\nShort overs: %d overs of an exchange, %.0f s idle between them, receive carrier 3 Hz "
                "off, %d sets of noise\n\n", Overs, Idle, seeds);
    std::printf("| mode, channel | S/N (dB) | lost at the start of an over (mean) | overs with any lost | CER |\n"
                "|---|---:|---:|---:|---:|\n");
    struct Row
    {
        const char* name;
        int mode;
        double carrier;
        ChannelSimulator::Fading fading;
        double snr;
    };
    const std::vector<Row> rows = {
        {"PSK31, AWGN", SoundCardModem::ModePsk, 1000.0, {}, -8.0},
        {"PSK31, AWGN", SoundCardModem::ModePsk, 1000.0, {}, -3.0},
        {"PSK31, moderate fading", SoundCardModem::ModePsk, 1000.0, ChannelSimulator::Moderate(), 6.0},
        {"RTTY, AWGN", SoundCardModem::ModeRttyUsb, 1500.0, {}, -5.0},
    };
    for (const Row& row : rows) {
        if ((row.mode == SoundCardModem::ModePsk && !psk) || (row.mode != SoundCardModem::ModePsk && !rtty))
            continue;
        if (!only.isEmpty() && !QString::asprintf("%s %+.0f dB", row.name, row.snr).contains(only))
            continue;
        std::vector<float> stream;
        std::vector<double> starts;
        std::vector<QByteArray> exchanges;
        QByteArray all;
        for (int over = 0; over < Overs; ++over) {
            const QByteArray exchange = "EA4ZZZ 599 " + QByteArray::number(17 + over).rightJustified(3, '0') + " M";
            starts.push_back(double(stream.size()) / 8000.0);
            const std::vector<float> audio = Transmit(row.mode, row.carrier, exchange);
            stream.insert(stream.end(), audio.begin(), audio.end());
            stream.resize(stream.size() + size_t(Idle * 8000.0), 0.0f);
            exchanges.push_back(exchange);
            all += exchange;
        }
        double power = 0.0;
        {
            // The S/N is that of a transmission, not of the stream with its pauses.
            const std::vector<float> one = Transmit(row.mode, row.carrier, exchanges.front());
            for (float x : one)
                power += double(x) * x;
            power /= double(one.size());
        }
        int lost = 0, oversLosing = 0;
        double errors = 0.0;
        for (int s = 0; s < seeds; ++s) {
            ChannelSimulator::Channel channel;
            channel.snrDb = row.snr;
            channel.fading = row.fading;
            channel.referencePower = power;
            channel.padSeconds = 2.0;
            const std::vector<float> audio = ChannelSimulator::Apply(stream, channel, firstSeed + 1000u * unsigned(s));
            std::vector<double> times;
            const QByteArray received = Receive(row.mode, row.carrier + 3.0, audio, &times);
            for (int over = 0; over < Overs; ++over) {
                const double from = channel.padSeconds + starts[size_t(over)];
                const double to = over + 1 < Overs ? channel.padSeconds + starts[size_t(over) + 1] : 1e9;
                QByteArray copy;
                for (size_t i = 0; i < times.size(); ++i) {
                    if (times[i] >= from && times[i] < to)
                        copy += received[qsizetype(i)];
                }
                copy = copy.trimmed();
                const int missing = LostAtStart(exchanges[size_t(over)], copy);
                lost += missing;
                oversLosing += missing > 0 ? 1 : 0;
                errors += CharacterErrorRate(exchanges[size_t(over)], copy) * double(exchanges[size_t(over)].size());
                if (qEnvironmentVariableIsSet("TARVOX_BENCH_VERBOSE"))
                    std::fprintf(stderr, "%s %+.0f dB seed %d over %d: [%s] lost %d\n", row.name, row.snr, s, over,
                                 copy.constData(), missing);
            }
        }
        std::printf("| %s | %+.0f | %.2f | %d of %d | %.2f %% |\n", row.name, row.snr, double(lost) / (Overs * seeds),
                    oversLosing, Overs * seeds, 100.0 * errors / (double(all.size()) * seeds));
        std::fflush(stdout);
    }

    // Noise alone, and with static crashes: nothing may print.
    std::printf("\nNoise alone, 30 s per set of noise, %d sets: characters printed\n\n| mode | noise | crashes | printed |\n"
                "|---|---:|---:|---:|\n", seeds);
    for (int mode : {int(SoundCardModem::ModePsk), int(SoundCardModem::ModeRttyUsb)}) {
        if ((mode == SoundCardModem::ModePsk && !psk) || (mode != SoundCardModem::ModePsk && !rtty))
            continue;
        for (double perSecond : {0.0, 2.0, 10.0}) {
            int printed = 0;
            for (int s = 0; s < seeds; ++s) {
                ChannelSimulator::Channel channel;
                channel.snrDb = 0.0;
                channel.referencePower = 0.01;
                channel.padSeconds = 15.0;
                channel.crashesPerSecond = perSecond;
                const std::vector<float> audio = ChannelSimulator::Apply({}, channel, firstSeed + 1000u * unsigned(s));
                const QByteArray received = Receive(mode, mode == SoundCardModem::ModePsk ? 1000.0 : 1500.0, audio);
                printed += int(received.size());
                if (qEnvironmentVariableIsSet("TARVOX_BENCH_VERBOSE") && !received.isEmpty())
                    std::fprintf(stderr, "noise %d/s seed %d: [%s]\n", int(perSecond), s, received.constData());
            }
            std::printf("| %s | 30 s | %.0f/s | %d |\n", mode == SoundCardModem::ModePsk ? "PSK31" : "RTTY", perSecond, printed);
        }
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
    const int seeds = option(u"--seeds").isEmpty() ? 5 : option(u"--seeds").toInt();
    const bool awgnOnly = args.contains(u"awgn"_qs);
    const bool hfOnly = args.contains(u"hf"_qs);
    const bool oversOnly = args.contains(u"overs"_qs);
    const bool all = !awgnOnly && !hfOnly && !oversOnly;
    if (hfOnly || all)
        RunHf(psk, rtty, length, seed, seeds, option(u"--only"));
    if (oversOnly || all)
        RunOvers(psk, rtty, seed, seeds, option(u"--only"));
    if (!awgnOnly && !all)
        return 0;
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
