#pragma once

#include "WindowFixture.h"

#include "app/ConfigPage.h"
#include "app/RigSettingsBox.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/QsoEntryBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Steps an operator takes in window tests: opening a contest, typing QSOs, choosing
// the rig.

// A left click aimed at the widget's centre in the top-level window: hit-testing picks
// the widget, as for the mouse.
inline void ClickOn(WindowFixture& f, QWidget* widget)
{
    QTest::mouseClick(f.window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(f.window.get(), widget->rect().center()));
}

// Types a rigctld address ("host:port") into the "Equipo (CAT):" group and applies it.
inline void ConnectRigctld(WindowFixture& f, const QString& address)
{
    RigSettingsBox* box = f.window->Config()->Rig();
    f.window->Pages()->setCurrentWidget(f.window->Config());
    box->Connection()->setCurrentIndex(static_cast<int>(RigSettings::Kind::Rigctld));
    box->Address()->setFocus();
    box->Address()->selectAll();
    QTest::keyClicks(box->Address(), address);
    ClickOn(f, box->ApplyButton());
}

// Types a QSO into the entry fields the way an operator does.
inline void TypeQso(QsoEntryBox* entry, const QString& call, const QString& received)
{
    entry->CallField()->setFocus();
    QTest::keyClicks(entry->CallField(), call);
    QTest::keyClick(entry->CallField(), Qt::Key_Space);
    QTest::keyClicks(entry->ReceivedField(), received);
    QTest::keyClick(entry->ReceivedField(), Qt::Key_Return);
}

// Opens a contest, from choosing it to the save dialog.
inline void CreateContestImpl(WindowFixture& f, const QString& id, const QString& fileName,
                              const QString& station = u"14"_qs)
{
    ContestGroup* group = f.window->Config()->Contest();
    group->ContestSelector()->setCurrentText(id);
    group->CategorySelector()->setCurrentIndex(1);
    group->StationField()->setText(station);
    f.dialogs.answers = {true}; // continue as EA4ZZZ
    f.dialogs.saveNames = {f.Path(fileName)};
    f.Click(group->CreateButton());
    QVERIFY2(f.window->Session().IsOpen(), qPrintable(f.dialogs.messages.join(u" | "_qs)));
}

#define CreateContest(...)                 \
    do {                                   \
        CreateContestImpl(__VA_ARGS__);    \
        if (QTest::currentTestFailed())    \
            return;                        \
    } while (false)
