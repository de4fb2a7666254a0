// Scores 100,000 QSOs with each of a few rules modules, as a log open or rescan does,
// and prints the time and the heap allocations per QSO.
#include "rules/ContestCatalogue.h"

#include <QElapsedTimer>
#include <QList>
#include <QTextStream>

#include <atomic>
#include <cstdio>
#include <cstddef>

// Qt's containers and strings take their memory from malloc, not operator new: count
// at the C allocator (glibc lets the program interpose it).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);

namespace {
std::atomic<long long> g_allocations{0};
}

void* malloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

using namespace Qt::StringLiterals;

namespace {

struct Qso
{
    QString band, mode, call, sent, ownLocator, received, receivedLocator;
    QStringList country;
};

QStringList Country(const QString& call, const QString& prefix, const QString& continent)
{
    return {call, prefix, u"Entidad"_s, u"14"_s, u"37"_s, continent, u"40.0"_s, u"3.0"_s, u"-1.0"_s};
}

// A mixed log: Spanish, European, American, Asian calls, portable calls, calls without
// entity, on every HF and VHF band.
QList<Qso> MakeLog(int count)
{
    const QString hfBands[] = {u"10m"_s, u"15m"_s, u"20m"_s, u"40m"_s, u"80m"_s, u"160m"_s};
    const QString vhfBands[] = {u"144"_s, u"432"_s, u"1.2G"_s};
    const QString locators[] = {u"JN11CK"_s, u"IM99SK"_s, u"KO85TS"_s, u"IN80DO"_s, u"X"_s};
    const QString provinces[] = {u"BU"_s, u"M"_s, u"TO"_s, u"B"_s, u"TF"_s, u"DX"_s};
    QList<Qso> log;
    log.reserve(count);
    for (int i = 0; i < count; ++i) {
        Qso qso;
        qso.band = (i % 3 == 0) ? vhfBands[i % 3] : hfBands[i % 6];
        qso.mode = u"CW"_s;
        qso.sent = u"M"_s;
        qso.ownLocator = u"IN80DO"_s;
        qso.receivedLocator = locators[i % 5];
        switch (i % 6) {
        case 0:
            qso.call = u"EA%1ABC"_s.arg(i % 10);
            qso.country = Country(qso.call, u"[EA]"_s, u"EU"_s);
            qso.received = provinces[i % 6];
            break;
        case 1:
            qso.call = u"DL%1XYZ"_s.arg(i % 10);
            qso.country = Country(qso.call, u"[DL]"_s, u"EU"_s);
            qso.received = u"14"_s;
            break;
        case 2:
            qso.call = u"W1ABC/%1"_s.arg(i % 10);
            qso.country = Country(u"W%1/W1ABC"_s.arg(i % 10), u"[K]"_s, u"NA"_s);
            qso.received = u"5"_s;
            break;
        case 3:
            qso.call = u"JA%1ABC/P"_s.arg(i % 10);
            qso.country = Country(qso.call, u"[JA]"_s, u"AS"_s);
            qso.received = u"25"_s;
            break;
        case 4:
            qso.call = u"EA8/EA4XYZ"_s;
            qso.country = Country(qso.call, u"[EA8]"_s, u"AF"_s);
            qso.received = u"TF"_s;
            break;
        default:
            qso.call = u"QQ%1QQ"_s.arg(i % 10);
            qso.received = u"001"_s;
            break;
        }
        log.append(qso);
    }
    return log;
}

} // namespace

int main()
{
    constexpr int QsoCount = 100000;
    const QList<Qso> log = MakeLog(QsoCount);
    TContestCatalogue catalogue;
    const QStringList own{u"EA4ZZZ"_s, u"[EA]"_s, u"Spain"_s, u"14"_s, u"37"_s, u"EU"_s, u"40.0"_s, u"4.0"_s, u"-1.0"_s};

    QTextStream out(stdout);
    out << "Scoring " << QsoCount << " QSOs per module (score list reused, country list copied per QSO)\n";
    out << qSetFieldWidth(34) << Qt::left << "module" << qSetFieldWidth(14) << Qt::right << "ns/QSO"
        << "allocs/QSO" << qSetFieldWidth(0) << "\n";
    for (const QString& id : {u"CNCW"_s, u"S.M. El Rey De España CW"_s, u"EA-RTTY"_s, u"CQ-WW-CW"_s,
                              u"ARRL-DX-CW"_s, u"CQ-WPX-CW"_s, u"Nacional de V-U-SHF"_s, u"Combinado de Marzo"_s,
                              u"DME"_s, u"Expedición VHF-UHF-Microondas"_s}) {
        TConcurso& module = *catalogue.Module(catalogue.Find(id));
        module.SetStation(u"M"_s, u"IN80DO"_s, own);
        QStringList score;
        long long checksum = 0;
        // One warm-up pass, then the measured one.
        for (int pass = 0; pass < 2; ++pass) {
            const long long allocationsBefore = g_allocations.load();
            QElapsedTimer timer;
            timer.start();
            for (const Qso& qso : log) {
                QStringList country = qso.country;
                module.ScoreQso(score, qso.band, qso.mode, qso.call, qso.sent, qso.ownLocator, qso.received,
                                qso.receivedLocator, country);
                checksum += score[0].size() + score[1].size();
            }
            const qint64 ns = timer.nsecsElapsed();
            const long long allocations = g_allocations.load() - allocationsBefore;
            if (pass == 1) {
                out << qSetFieldWidth(34) << Qt::left << id << qSetFieldWidth(14) << Qt::right
                    << QString::number(double(ns) / QsoCount, 'f', 1)
                    << QString::number(double(allocations) / QsoCount, 'f', 2) << qSetFieldWidth(0) << "\n";
            }
        }
        if (checksum < 0)
            out << "";
    }
    return 0;
}
