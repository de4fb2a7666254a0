#pragma once

#include "WindowFixture.h"

#include "app/ConfigPage.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/QsoEntryBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Steps an operator takes in window tests: opening a contest and typing QSOs.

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
