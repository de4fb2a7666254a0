// Figures for the per-keystroke lookups: country file load, LookupCall, SearchPartial
// over the world master file (all of MASTER.SCP), and the municipality table load.
// Times are CPU time of the benchmark's thread.
#include "refdata/DXCC.h"
#include "refdata/EACities.h"
#include "refdata/MastCall.h"
#include "refdata/ProvinceRaster.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
namespace {

// CPU time of this thread: the machine running the benchmarks is often shared, and
// wall-clock figures then measure the neighbours.
struct Clock
{
    using time_point = double;
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
    }
};

double MicrosecondsSince(double start)
{
    return Clock::now() - start;
}

// Every call of the master file, read from its groups.
QStringList AllCalls(TMasterCallDB& master)
{
    QStringList calls;
    // Nearly every call holds a character followed by a digit.
    for (const QChar first : u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/"_s) {
        for (const QChar second : u"0123456789"_s) {
            master.SearchPartial(QString(first) + second);
            calls.append(master.Matches());
        }
    }
    std::sort(calls.begin(), calls.end());
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    return calls;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString dataDir = QStringLiteral(TARVOX_SOURCE_DIR "/data/");

    // Country file load.
    TDXCC dxcc;
    double best = 1e18;
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        dxcc.LoadCountryFile(dataDir + u"wl_cty.dat"_s, 0);
        best = std::min(best, MicrosecondsSince(start));
    }
    std::printf("LoadCountryFile (wl_cty.dat, %lld entries, %lld exact calls): best of 20 %.2f ms\n",
                static_cast<long long>(dxcc.PrefixEntryCount()), static_cast<long long>(dxcc.ExactCallCount()),
                best / 1000.0);

    TMasterCallDB master;
    QString error;
    auto start = Clock::now();
    if (!master.LoadMasterFile(dataDir + u"master.dta"_s, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("LoadMasterFile (master.dta): %.2f ms\n", MicrosecondsSince(start) / 1000.0);

    // LookupCall over every call of the world list, with a portable form of each.
    const QStringList calls = AllCalls(master);
    QStringList queries = calls;
    for (const QString& call : calls)
        queries.append(call + u"/P"_s);
    qsizetype found = 0;
    start = Clock::now();
    for (const QString& call : queries)
        found += dxcc.LookupCall(call).isEmpty() ? 0 : 1;
    double elapsed = MicrosecondsSince(start);
    std::printf("LookupCall: %lld calls, %lld with a country, mean %.3f us per call\n",
                static_cast<long long>(queries.size()), static_cast<long long>(found), elapsed / queries.size());

    // SearchPartial for every two-character pair: worst case and largest result.
    double worst = 0;
    QString worstPair;
    qsizetype largest = 0;
    for (const QChar a : u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/"_s) {
        for (const QChar b : u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/"_s) {
            const QString pair = QString(a) + b;
            double pairBest = 1e18;
            for (int i = 0; i < 3; ++i) {
                start = Clock::now();
                master.SearchPartial(pair);
                pairBest = std::min(pairBest, MicrosecondsSince(start));
            }
            if (pairBest > worst) {
                worst = pairBest;
                worstPair = pair;
            }
            largest = std::max(largest, master.Matches().size());
        }
    }
    std::printf("SearchPartial, two characters: worst %.1f us (\"%s\"), largest result %lld calls\n", worst,
                qPrintable(worstPair), static_cast<long long>(largest));

    // Typical fragments: three or four characters taken from real calls.
    QRandomGenerator random(4);
    std::vector<double> times;
    for (int i = 0; i < 20000; ++i) {
        const QString& call = calls[random.bounded(calls.size())];
        const int length = 3 + random.bounded(2);
        if (call.size() < length)
            continue;
        const QString fragment = call.mid(random.bounded(call.size() - length + 1), length);
        double fragmentBest = 1e18;
        for (int k = 0; k < 3; ++k) {
            start = Clock::now();
            master.SearchPartial(fragment);
            fragmentBest = std::min(fragmentBest, MicrosecondsSince(start));
        }
        times.push_back(fragmentBest);
    }
    std::sort(times.begin(), times.end());
    std::printf("SearchPartial, 3-4 characters (%zu fragments, best of 3 each): median %.1f us, 99th percentile %.1f us, worst %.1f us\n",
                times.size(), times[times.size() / 2], times[times.size() * 99 / 100], times.back());

    start = Clock::now();
    TEACities cities;
    std::printf("TEACities (embedded table, %lld municipalities): %.2f ms\n",
                static_cast<long long>(cities.AllMunicipalities().size()), MicrosecondsSince(start) / 1000.0);
    start = Clock::now();
    for (int p = 0; p < TEACities::ProvinceCount; ++p)
        cities.GetMunicipalities(p);
    std::printf("GetMunicipalities, all 52 provinces: %.2f ms\n", MicrosecondsSince(start) / 1000.0);
    start = Clock::now();
    ProvinceRaster raster;
    std::printf("ProvinceRaster (embedded): %.2f ms\n", MicrosecondsSince(start) / 1000.0);
    return 0;
}
