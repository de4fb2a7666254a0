// The call check on every keystroke and the board repaint after a QSO, on a
// 10,000-QSO CQ-WW-CW log with the full master list (data/master.dta) loaded.
// Prints figures; checks nothing.

#include "../../tests/common/ScriptedDialogs.h"

#include "app/Clock.h"
#include "app/MainWindow.h"
#include "app/PersonalSettings.h"
#include "app/TextFile.h"
#include "log/ContestController.h"
#include "log/ContestFile.h"
#include "log/ContestSession.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"
#include "refdata/MastCall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const Prefixes[] = {"K", "W", "N", "DL", "G", "F", "I", "EA", "EA8", "JA", "VK", "PY", "LU", "UA",
                                "UA9", "OH", "SM", "LA", "OZ", "ON", "PA", "HB9", "OE", "OK", "SP", "YO", "LZ",
                                "SV", "4X", "ZS", "VE", "XE", "CE", "HK", "YV", "BY", "HL", "VU", "9M", "DU"};

QString RandomCall(QRandomGenerator& random)
{
    QString call = QString::fromLatin1(Prefixes[random.bounded(static_cast<int>(std::size(Prefixes)))])
                   + QString::number(random.bounded(10));
    for (int i = 0; i < 3; ++i)
        call += QChar(u'A' + random.bounded(26));
    return call;
}

QsoValues RandomQso(QRandomGenerator& random, int n)
{
    static const char* const Bands[] = {"10m", "15m", "20m", "40m", "80m", "160m"};
    return {QString::fromLatin1(Bands[random.bounded(6)]), QStringLiteral("CW"), QStringLiteral("2026-11-28"),
            QStringLiteral("%1").arg(n % 2400, 4, 10, QLatin1Char('0')), RandomCall(random), QStringLiteral("14"),
            QString(), QString::number(random.bounded(1, 41)), QString()};
}

void Report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    std::printf("  %-58s median %7.3f ms, 99th percentile %7.3f ms, max %7.3f ms (%zu runs)\n", what, median, p99,
                ms.back(), ms.size());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QFile::copy(QStringLiteral(TARVOX_SOURCE_DIR "/data/master.dta"), folder + QStringLiteral("master.dta"));

    QRandomGenerator random(2026);
    ContestFileData header;
    header.settingsLines = PersonalSettings().ToLines();
    header.contestId = QStringLiteral("CQ-WW-CW");
    header.category = QStringLiteral("SINGLE-OP ALL HIGH");
    header.station = QStringLiteral("14");
    header.band = QStringLiteral("20m");
    header.master = QStringLiteral("master.dta");
    for (int i = 0; i < 10000; ++i)
        header.qsos.append(RandomQso(random, i));
    const QString path = folder + QStringLiteral("cqww.tvx2");
    TextFile::WriteLines(path, header.ToLines());

    ScriptedDialogs dialogs;
    ManualClock clock{QDateTime(QDate(2026, 11, 28), QTime(12, 0), Qt::UTC)};
    MainWindowContext context;
    context.programFolder = folder;
    context.dialogs = &dialogs;
    context.clock = &clock;
    context.instanceLockPath = folder + QStringLiteral("bench.lock");
    MainWindow window(context);
    if (!window.Start())
        return 1;
    window.show();
    window.Contests().OpenFile(path);
    const ContestSession& session = window.Session();
    if (!session.IsOpen() || !window.MasterCalls().IsLoaded()) {
        std::printf("the contest or the master list did not open\n");
        return 1;
    }
    QsoPage* page = window.Qso();
    window.Pages()->setCurrentWidget(page);
    QApplication::processEvents();
    QLineEdit* call = page->Entry()->CallField();

    // Half of the calls worked (typed again: duplicates, call-check rows), half new.
    QStringList calls;
    const LogGrid& grid = session.Log().Grid();
    for (int i = 0; i < 1000; ++i)
        calls << (i % 2 == 0 ? grid.At(LogGrid::CallColumn, 1 + random.bounded(grid.QsoCount())) : RandomCall(random));

    std::vector<double> changed;
    std::vector<double> painted;
    std::vector<double> byLength[4]; // 1, 2, 3, 4 or more characters
    for (const QString& c : calls) {
        for (qsizetype length = 1; length <= c.size(); ++length) {
            QElapsedTimer t;
            t.start();
            call->setText(c.left(length)); // runs OnCallChanged
            changed.push_back(t.nsecsElapsed() / 1e6);
            byLength[std::min<qsizetype>(length, 4) - 1].push_back(changed.back());
            t.restart();
            QApplication::processEvents();
            painted.push_back(t.nsecsElapsed() / 1e6);
        }
        call->clear();
        QApplication::processEvents();
    }
    std::printf("Call check on %d QSOs, master list of %s:\n", grid.QsoCount(), "data/master.dta");
    Report("OnCallChanged (three displays, caption; no painting)", changed);
    Report("first paint after it", painted);
    const char* const lengths[] = {"  of which 1 character", "  of which 2 characters", "  of which 3 characters",
                                   "  of which 4 or more characters"};
    for (int i = 0; i < 4; ++i)
        Report(lengths[i], byLength[i]);

    // The board repaint after a logged QSO, with the country board shown.
    page->Tabs()->setCurrentIndex(QsoPage::CountryBoardTab);
    QApplication::processEvents();
    std::vector<double> board;
    for (int i = 0; i < 30; ++i) {
        window.Session().AddQso(RandomQso(random, 10000 + i));
        QElapsedTimer t;
        t.start();
        page->RefreshActiveBoard();
        QApplication::processEvents();
        board.push_back(t.nsecsElapsed() / 1e6);
    }
    Report("country board repaint after a QSO (painting included)", board);
    return 0;
}
