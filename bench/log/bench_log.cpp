// Contest-log costs with a large CQ-WW-CW log:
//  - logging one more QSO (score, marks, statistics, atomic file rewrite) on 10,000;
//  - a full rescan of 10,000;
//  - logging one more QSO on 50,000 and on 200,000 (the file rewrite dominates there);
//  - opening a 50,000-QSO file with `tarvox-cli log`, the whole process.
#include "app/TextFile.h"
#include "log/ContestSession.h"
#include "refdata/DXCC.h"
#include "rules/ContestCatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const Prefixes[] = {"K", "W", "N", "DL", "G", "F", "I", "EA", "EA8", "JA", "VK", "PY", "LU", "UA",
                                "UA9", "OH", "SM", "LA", "OZ", "ON", "PA", "HB9", "OE", "OK", "SP", "YO", "LZ",
                                "SV", "4X", "ZS", "VE", "XE", "CE", "HK", "YV", "BY", "HL", "VU", "9M", "DU"};

QsoValues RandomQso(QRandomGenerator& random, int n)
{
    const char* prefix = Prefixes[random.bounded(static_cast<int>(std::size(Prefixes)))];
    QString call = QString::fromLatin1(prefix) + QString::number(random.bounded(10));
    for (int i = 0; i < 3; ++i)
        call += QChar(u'A' + random.bounded(26));
    static const char* const Bands[] = {"10m", "15m", "20m", "40m", "80m", "160m"};
    return {QString::fromLatin1(Bands[random.bounded(6)]), QStringLiteral("CW"), QStringLiteral("2026-11-28"),
            QStringLiteral("%1").arg(n % 2400, 4, 10, QLatin1Char('0')), call, QStringLiteral("14"), QString(),
            QString::number(random.bounded(1, 41)), QString()};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds per QSO logged on a log of `size` QSOs, fsync and rename included
// (median of `rounds`).
double AddOnLargeLog(TContestCatalogue& catalogue, TDXCC& countries, const QString& folder,
                     ContestFileData header, QRandomGenerator& random, int size, int rounds)
{
    header.qsos.clear();
    for (int i = 0; i < size; ++i)
        header.qsos.append(RandomQso(random, i));
    const QString path = folder + QStringLiteral("large%1.tvx2").arg(size);
    TextFile::WriteLines(path, header.ToLines());
    header.qsos.clear();
    ContestSession session(catalogue, countries, folder);
    session.Open(path);
    std::vector<double> add;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        session.AddQso(RandomQso(random, size + i));
        add.push_back(t.nsecsElapsed() / 1e6);
    }
    return Median(add);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TContestCatalogue catalogue;
    catalogue.Build();
    TDXCC countries;
    countries.LoadCountryFile(ContestSession::CountryFilePath(folder), 0);
    ContestSession session(catalogue, countries, folder);
    const TConcurso* rules = catalogue.Module(catalogue.Find(QStringLiteral("CQ-WW-CW")));

    QRandomGenerator random(2026);
    ContestFileData header;
    header.settingsLines = PersonalSettings().ToLines();
    header.band = QStringLiteral("20m");
    for (int i = 0; i < 10000; ++i)
        header.qsos.append(RandomQso(random, i));
    header.contestId = rules->GetContestId();
    const QString path = folder + QStringLiteral("cqww.tvx2");
    TextFile::WriteLines(path, header.ToLines());
    QElapsedTimer openTimer;
    openTimer.start();
    session.Open(path);
    const double openMs = openTimer.nsecsElapsed() / 1e6;

    std::vector<double> add;
    std::vector<double> rescan;
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer t;
        t.start();
        session.AddQso(RandomQso(random, 10000 + i));
        add.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        session.Log().Rescan();
        rescan.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("CQ-WW-CW log of 10,000 QSOs (median of 30):\n");
    std::printf("  log one more QSO (score, marks, statistics, file rewrite): %6.2f ms\n", Median(add));
    std::printf("  full rescan:                                              %6.2f ms\n", Median(rescan));
    std::printf("  opening it in-process (read, score, mark):                %6.2f ms\n", openMs);

    for (const int size : {50000, 200000}) {
        const double ms = AddOnLargeLog(catalogue, countries, folder, header, random, size, 15);
        std::printf("  log one more QSO on %6d QSOs (median of 15, fsync included): %7.1f ms\n", size, ms);
    }

    header.qsos.clear();
    for (int i = 0; i < 50000; ++i)
        header.qsos.append(RandomQso(random, i));
    const QString big = folder + QStringLiteral("big.tvx2");
    TextFile::WriteLines(big, header.ToLines());
    const QString cli = QStringLiteral(TARVOX_BINARY_DIR "/src/tarvox-cli");
    std::vector<double> open;
    for (int i = 0; i < 5; ++i) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        process.start(cli, {QStringLiteral("--dir"), folder, QStringLiteral("log"), big});
        process.waitForFinished(60000);
        open.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("  tarvox-cli log on a 50,000-QSO file (whole process, median of 5): %6.1f ms\n", Median(open));
    return 0;
}
