// Start-up time: from launching a process to its main window shown, measured from the
// parent so that loading the program and its libraries counts too. The child runs the
// same start-up as the program (main window, start-up sequence, show) and reports
// when the window is exposed.
//   bench_startup [runs]
#include "app/Clock.h"
#include "app/MainWindow.h"
#include "app/QtDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int RunChild(int argc, char* argv[], const QString& folder)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QtDialogs dialogs;
    SystemClock clock;
    MainWindowContext context;
    context.programFolder = folder;
    context.dialogs = &dialogs;
    context.clock = &clock;
    context.instanceLockPath = folder + QStringLiteral("bench.lock");
    MainWindow window(context);
    if (!window.Start())
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double TimeOne(const QString& program, const QString& folder)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, {QStringLiteral("--child"), folder});
    if (!child.waitForReadyRead(10000))
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;
    const QString program = QCoreApplication::applicationFilePath();

    std::vector<double> first;
    std::vector<double> warm;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        first.push_back(TimeOne(program, folder)); // writes the embedded files
        warm.push_back(TimeOne(program, folder));  // finds them in place
    }
    std::printf("Start-up to a shown main window (%s platform), median of %d runs:\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf("  first start (embedded files written): %7.1f ms\n", Median(first));
    std::printf("  later start (files in place):          %7.1f ms\n", Median(warm));
    return 0;
}
