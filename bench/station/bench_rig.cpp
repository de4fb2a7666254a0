// Rig control through rigctld's dummy rig, in the main window with a contest open:
//  1. from a dial change (rigctld has acknowledged the new frequency) to the new band
//     shown on the QSO page, over many changes, with the default poll;
//  2. keystroke handling in the call field (and band keys, which queue a command for the
//     radio) while the rig times out: rigctld stopped with SIGSTOP, so every Hamlib call
//     of the worker waits for its time-out; beside the same keys with the rig answering
//     and with no rig at all.
//   bench_rig [dial changes]
#include "../../tests/common/RigDaemon.h"
#include "../../tests/common/ScriptedDialogs.h"

#include "app/Clock.h"
#include "app/ConfigPage.h"
#include "app/MainWindow.h"
#include "app/RigControl.h"
#include "app/StatusPanels.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/CurrentStateBox.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"
#include "station/rig/RigPoller.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <functional>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

bool OpenContest(MainWindow& window, ScriptedDialogs& dialogs, const QString& path)
{
    ContestGroup* group = window.Config()->Contest();
    group->ContestSelector()->setCurrentText(u"CQ-WW-CW"_s);
    group->CategorySelector()->setCurrentIndex(1);
    group->StationField()->setText(u"14"_s);
    dialogs.answers = {true};
    dialogs.saveNames = {path};
    group->CreateButton()->click();
    return window.Session().IsOpen();
}

// Handling time of each key: typing a call, deleting it, and a band key now and then.
std::vector<double> TimeKeys(QsoEntryBox* entry, int rounds)
{
    std::vector<double> ms;
    QLineEdit* call = entry->CallField();
    QElapsedTimer timer;
    for (int r = 0; r < rounds; ++r) {
        for (QChar c : u"EA4ZZZ"_s) {
            timer.start();
            QTest::keyClick(call, c.toLatin1());
            ms.push_back(timer.nsecsElapsed() / 1e6);
        }
        for (int i = 0; i < 6; ++i) {
            timer.start();
            QTest::keyClick(call, Qt::Key_Backspace);
            ms.push_back(timer.nsecsElapsed() / 1e6);
        }
        timer.start();
        QTest::keyClick(call, r % 2 ? Qt::Key_F1 : Qt::Key_F2, Qt::AltModifier);
        ms.push_back(timer.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents();
    }
    return ms;
}

bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(5);
    return done();
}

void Report(const char* what, const std::vector<double>& ms)
{
    std::printf("%-46s %5zu teclas  mediana %.3f ms  p99 %.3f ms  peor %.3f ms\n", what, ms.size(),
                Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(ms, 1.0));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int changes = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    if (!RigDaemon::Available()) {
        std::puts("bench_rig: rigctld no está instalado (libhamlib-utils); no se mide");
        return 0;
    }
    RigDaemon daemon;
    if (!daemon.Start() || !daemon.Tune(14025000) || !daemon.SetMode(u"CW"_s)) {
        std::puts("no se puede arrancar rigctld");
        return 1;
    }
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    SystemClock clock;
    MainWindowContext context;
    context.programFolder = dir.path() + u'/';
    context.dialogs = &dialogs;
    context.clock = &clock;
    context.instanceLockPath = context.programFolder + u"bench.lock"_s;
    MainWindow window(context);
    if (!window.Start())
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (!OpenContest(window, dialogs, context.programFolder + u"bench.tvx2"_s)) {
        std::puts("no se puede abrir el concurso");
        return 1;
    }
    QsoEntryBox* entry = window.Qso()->Entry();
    entry->CallField()->setFocus();
    const std::vector<double> noRig = TimeKeys(entry, 40);

    RigSettings settings;
    settings.kind = RigSettings::Kind::Rigctld;
    settings.address = daemon.Address();
    window.Rig().Apply(settings);
    CurrentStateBox* state = window.Qso()->State();
    if (!WaitFor([&] { return state->Band() == u"20m"_s && !state->Frequency().isEmpty(); }, 5000)) {
        std::puts("el equipo no contesta");
        return 1;
    }

    // 1. Dial changes.
    const struct { qint64 hz; const char16_t* band; } spots[] = {
        {21025000, u"15m"}, {7020000, u"40m"}, {14030000, u"20m"}, {28020000, u"10m"}, {3530000, u"80m"},
    };
    std::vector<double> follow;
    QElapsedTimer timer;
    for (int i = 0; i < changes; ++i) {
        const auto& spot = spots[i % std::size(spots)];
        const QString band = QString::fromUtf16(spot.band);
        // The dial turns at any moment of the poll cycle, not just after a reading.
        QTest::qWait(QRandomGenerator::global()->bounded(2 * RigPoller::DefaultPollMs));
        daemon.Tune(spot.hz + i * 10);
        timer.start();
        QEventLoop loop;
        const auto connection = QObject::connect(window.Qso(), &QsoPage::BandShown, &loop, [&](const QString& shown) {
            if (shown == band)
                loop.quit();
        });
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        if (state->Band() != band)
            loop.exec();
        QObject::disconnect(connection);
        follow.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("Cambio de dial hasta la banda en la página QSO (%d cambios, sondeo cada %d ms):\n", changes,
                RigPoller::DefaultPollMs);
    std::printf("  mediana %.1f ms  p90 %.1f ms  peor %.1f ms\n\n", Percentile(follow, 0.5), Percentile(follow, 0.9),
                Percentile(follow, 1.0));

    // 2. Keys with the rig answering, then timing out.
    const std::vector<double> answering = TimeKeys(entry, 40);
    double messageAfter = -1;
    QObject::connect(&window.Rig().Sync(), &RigSync::StatusShown, &window, [&](const QString& text) {
        if (!text.isEmpty() && messageAfter < 0)
            messageAfter = timer.nsecsElapsed() / 1e6;
    });
    ::kill(pid_t(daemon.Pid()), SIGSTOP);
    timer.start();
    const std::vector<double> timingOut = TimeKeys(entry, 200);
    const double typedFor = timer.nsecsElapsed() / 1e6;
    WaitFor([&] { return window.Status()->Text(StatusPanels::Rig) == u"Sin conexión con el equipo"_s; }, 10000);
    std::printf("Manejo de cada tecla en el campo de indicativo (letras, borrado y Alt-F1/F2):\n");
    Report("  sin equipo", noRig);
    Report("  equipo contestando", answering);
    Report("  equipo sin contestar (rigctld detenido)", timingOut);
    std::printf("  (%.0f ms tecleando con el equipo detenido; \"Sin conexión con el equipo\" a los %.0f ms)\n",
                typedFor, messageAfter);
    ::kill(pid_t(daemon.Pid()), SIGCONT);
    window.Rig().Apply(RigSettings());
    return 0;
}
