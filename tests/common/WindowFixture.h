#pragma once

#include "ScriptedDialogs.h"

#include "app/Clock.h"
#include "app/MainWindow.h"
#include "station/TonePlayer.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Keeps the tones asked for instead of playing them: (hertz, ms) in order.
struct RecordedTones final : ITonePlayer
{
    QList<std::pair<int, int>> tones;
    void Beep(int hertz, int ms) override { tones.append({hertz, ms}); }
};

// A program folder, scripted dialogs, a clock that stands still and a main window
// started in that folder. The machine's sound card stays closed: the modem is fed by
// the tests and the keyer's beeps are recorded.
struct WindowFixture
{
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    ScriptedDialogs dialogs;
    ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(6, 0), Qt::UTC)};
    QStringList opened;
    RecordedTones tones;
    std::unique_ptr<MainWindow> window;
    // Last touches to the window's context before it is made.
    std::function<void(MainWindowContext&)> adjust;

    bool Start()
    {
        MainWindowContext context;
        context.programFolder = folder;
        context.dialogs = &dialogs;
        context.clock = &clock;
        context.instanceLockPath = folder + QStringLiteral("test.lock");
        context.openDocument = [this](const QString& path) { opened << path; };
        // The machine's sound card, if it has one, would pull what the modem sends.
        context.modemAudio = false;
        context.tones = &tones;
        if (adjust)
            adjust(context);
        window = std::make_unique<MainWindow>(context);
        return window->Start();
    }

    // Started and shown on screen, for tests that need focus and key delivery.
    bool StartShown()
    {
        if (!Start())
            return false;
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    QString Path(const QString& name) const { return folder + name; }

    // A click as the mouse gives it: aimed at a point of the shown window, so that
    // whatever lies over the widget there takes it. A window never shown has nothing to
    // hit-test, and the widget gets the click itself.
    void Click(QWidget* widget, QPoint point = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        if (point.isNull())
            point = widget->rect().center();
        // The operator first turns to the page the widget is on.
        QTabWidget* pages = window ? window->Pages() : nullptr;
        for (int page = 0; pages && page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(widget) && pages->currentIndex() != page) {
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
            }
        }
        if (window && window->isVisible() && window->windowHandle())
            QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window.get(), point));
        else
            QTest::mouseClick(widget, button, {}, point);
    }
};
