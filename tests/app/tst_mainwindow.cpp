#include "../common/ContestSteps.h"
#include "../common/WindowFixture.h"

#include "app/Clock.h"
#include "app/ConfigPage.h"
#include "app/EmbeddedFiles.h"
#include "app/HelpPage.h"
#include "app/InstanceLock.h"
#include "app/KeyerSettingsBox.h"
#include "app/MainWindow.h"
#include "app/PersonalSettings.h"
#include "app/QtDialogs.h"
#include "app/StatusPanels.h"
#include "app/TextFile.h"
#include "log/ContestGroup.h"
#include "log/ParticipantBox.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"
#include "station/CwKeyboardWindow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using Fixture = WindowFixture;

QStringList SettingsLinesWithVersion(const QString& version)
{
    PersonalSettings settings;
    settings.callsign = u"EA5XX"_qs;
    settings.cwSpeed = 28;
    QStringList lines = settings.ToLines();
    if (!version.isNull())
        lines << version;
    return lines;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void FreshFolderGetsEmbeddedFilesAndNoSettings();
    void OlderCopiesStayAtStartUp();
    void WindowShell();
    void SettingsFileVersionTest_data();
    void SettingsFileVersionTest();
    void DamagedSettingsFileIsReportedAndLeftAlone();
    void SaveAndDefaultMessages();
    void CallsignChangeHandling();
    void RestoreFiles();
    void ManualButton();
    void ExitQuestion();
    void SecondInstanceIsRefused();
    void SecondCopyOnTheSameFolderIsRefused();
    void StaleTemporariesGoAtStart();
    void DamagedSettingsNeverRefreshTheFiles_data();
    void DamagedSettingsNeverRefreshTheFiles();
    void UnreadableCountryFileStopsTheStart();
    void RefusedMasterFileIsNotShownAsLoaded();
    void EveryControlIsReachedByTheMouse();
    void AltCombinationsNeverType();
    void QuestionsAnswerToSAndN_data();
    void QuestionsAnswerToSAndN();
};

void TestMainWindow::FreshFolderGetsEmbeddedFilesAndNoSettings()
{
    Fixture f;
    QVERIFY(f.Start());
    for (const QString& name : EmbeddedFiles::Names())
        QCOMPARE(Contents(f.Path(name)), Contents(u":/embedded/"_qs + name));
    QVERIFY(!QFile::exists(f.Path(u"tarvox.ini"_qs)));
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.window->windowTitle(), u"Tarvox V 2.7 (necesita seleccionar concurso)"_qs);
    QCOMPARE(f.window->Config()->Contest()->MasterSelector()->currentText(), u"eacalls.dta"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::MasterFile), u"eacalls.dta"_qs);
    QComboBox* contests = f.window->Config()->Contest()->ContestSelector();
    QCOMPARE(contests->count(), 36);
    QCOMPARE(contests->currentText(), u"--Seleccione concurso--"_qs);
    QCOMPARE(f.window->Config()->Contest()->CategorySelector()->count(), 1);
}

void TestMainWindow::OlderCopiesStayAtStartUp()
{
    Fixture f;
    for (const QString& name : EmbeddedFiles::Names())
        WriteRaw(f.Path(name), "old " + name.toLatin1());
    QVERIFY(f.Start());
    for (const QString& name : EmbeddedFiles::Names())
        QCOMPARE(Contents(f.Path(name)), "old " + name.toLatin1());
}

void TestMainWindow::WindowShell()
{
    Fixture f;
    QVERIFY(f.StartShown());
    QCOMPARE(f.window->size(), QSize(792, 554));
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());

    QTabWidget* pages = f.window->Pages();
    QCOMPARE(pages->count(), 4);
    QCOMPARE(pages->tabText(0), u"&Configuración"_qs);
    QCOMPARE(pages->tabText(1), u"&QSO"_qs);
    QCOMPARE(pages->tabText(2), u"&Utilidades"_qs);
    QCOMPARE(pages->tabText(3), u"Ayuda (Alt-&H)"_qs);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(f.window->Status()->Text(StatusPanels::Exit), u"Alt-X: Salir"_qs);

    // Page accelerators.
    QTest::keyClick(f.window.get(), Qt::Key_H, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), 3);
    QTest::keyClick(f.window.get(), Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), 1);
    QTest::keyClick(f.window.get(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(pages->currentIndex(), 0);

    // The help page mirrors the message fields.
    QLineEdit* f6 = f.window->Config()->Keyer()->MessageField(5);
    QCOMPARE(f.window->Help()->Message(5), u"?"_qs);
    f6->setText(u"QRL?"_qs);
    QCOMPARE(f.window->Help()->Message(5), u"QRL?"_qs);
    QVERIFY(f.window->CwKeyboard() != nullptr);
    QVERIFY(!f.window->CwKeyboard()->isVisible());
}

void TestMainWindow::SettingsFileVersionTest_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("refresh");
    QTest::newRow("no version line") << SettingsLinesWithVersion(QString()) << true;
    QTest::newRow("older version") << SettingsLinesWithVersion(u"V 2.6"_qs) << true;
    QTest::newRow("current version") << SettingsLinesWithVersion(u"V 2.7"_qs) << false;
    QTest::newRow("24 lines") << (SettingsLinesWithVersion(u"V 2.6"_qs) << u"extra"_qs) << false;
}

void TestMainWindow::SettingsFileVersionTest()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, refresh);
    Fixture f;
    // Older copies: valid master files, but not the ones carried now.
    WriteRaw(f.Path(u"eacalls.dta"_qs), Contents(u":/embedded/master.dta"_qs));
    WriteRaw(f.Path(u"master.dta"_qs), Contents(u":/embedded/eacalls.dta"_qs));
    WriteRaw(f.Path(u"wl_cty.dat"_qs), "old");
    WriteRaw(f.Path(u"tarvox.pdf"_qs), "old");
    QVERIFY(TextFile::WriteLines(f.Path(u"tarvox.ini"_qs), lines));
    const QByteArray before = Contents(f.Path(u"tarvox.ini"_qs));

    QVERIFY(f.Start());
    QCOMPARE(f.window->Config()->CallsignField()->text(), u"EA5XX"_qs);
    QCOMPARE(f.window->Config()->Keyer()->CwSpeed()->value(), 28);

    if (refresh) {
        for (const QString& name : EmbeddedFiles::Names())
            QCOMPARE(Contents(f.Path(name)), Contents(u":/embedded/"_qs + name));
        QCOMPARE(f.dialogs.messages.size(), 2);
        QVERIFY(f.dialogs.messages.at(0).startsWith(u"Es la primera vez que ejecuta esta versión de Tarvox."_qs));
        QCOMPARE(f.dialogs.messages.at(1), u"Se ha guardado la nueva configuración\rpersonal en el fichero tarvox.ini"_qs);
        QStringList saved;
        QVERIFY(TextFile::ReadLines(f.Path(u"tarvox.ini"_qs), saved));
        QCOMPARE(saved.size(), 23);
        QCOMPARE(saved.last(), u"V 2.7"_qs);
        QCOMPARE(saved.mid(0, 22), SettingsLinesWithVersion(QString()));
    } else {
        QCOMPARE(Contents(f.Path(u"wl_cty.dat"_qs)), QByteArray("old"));
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(Contents(f.Path(u"tarvox.ini"_qs)), before);
    }
}

void TestMainWindow::DamagedSettingsFileIsReportedAndLeftAlone()
{
    Fixture f;
    QStringList lines = SettingsLinesWithVersion(u"V 2.7"_qs);
    lines[6] = u"rápido"_qs;
    QVERIFY(TextFile::WriteLines(f.Path(u"tarvox.ini"_qs), lines));
    // A short file: no version test, the rest keeps the built-in values.
    Fixture shortFile;
    QVERIFY(TextFile::WriteLines(shortFile.Path(u"tarvox.ini"_qs), lines.mid(0, 4)));
    const QByteArray shortBefore = Contents(shortFile.Path(u"tarvox.ini"_qs));
    const QByteArray before = Contents(f.Path(u"tarvox.ini"_qs));

    QVERIFY(f.Start());
    QCOMPARE(f.window->Config()->CallsignField()->text(), u"EA5XX"_qs);
    QCOMPARE(f.window->Config()->Keyer()->CwSpeed()->value(), 14);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages.first().contains(u"línea 7"_qs));
    QCOMPARE(Contents(f.Path(u"tarvox.ini"_qs)), before);

    QVERIFY(shortFile.Start());
    QCOMPARE(shortFile.window->Config()->CallsignField()->text(), u"EA5XX"_qs);
    QCOMPARE(shortFile.window->Config()->Keyer()->MessageField(0)->text(), u"CQ TEST *"_qs);
    QCOMPARE(shortFile.dialogs.messages.size(), 1);
    QVERIFY(shortFile.dialogs.messages.first().contains(u"5 a 22"_qs));
    QCOMPARE(Contents(shortFile.Path(u"tarvox.ini"_qs)), shortBefore);

    // A 22-line damaged file asks for the refresh, which must not overwrite it.
    Fixture noVersion;
    lines.removeLast();
    QVERIFY(TextFile::WriteLines(noVersion.Path(u"tarvox.ini"_qs), lines));
    const QByteArray noVersionBefore = Contents(noVersion.Path(u"tarvox.ini"_qs));
    QVERIFY(noVersion.Start());
    QCOMPARE(Contents(noVersion.Path(u"tarvox.ini"_qs)), noVersionBefore);
}

void TestMainWindow::SaveAndDefaultMessages()
{
    Fixture f;
    QVERIFY(f.Start());
    ConfigPage* config = f.window->Config();
    config->Keyer()->MessageField(0)->setText(u"CQ CONTEST *"_qs);
    config->Keyer()->AnyKeyStops()->setChecked(true);
    f.Click(config->SaveButton());
    QCOMPARE(f.dialogs.messages.last(), u"Se ha guardado la nueva configuración\rpersonal en el fichero tarvox.ini"_qs);
    QStringList saved;
    QVERIFY(TextFile::ReadLines(f.Path(u"tarvox.ini"_qs), saved));
    QCOMPARE(saved.size(), 23);
    QCOMPARE(saved.at(8), u"1"_qs);
    QCOMPARE(saved.at(9), u"CQ CONTEST *"_qs);
    QCOMPARE(saved.at(22), u"V 2.7"_qs);
    const QByteArray before = Contents(f.Path(u"tarvox.ini"_qs));

    f.Click(config->DefaultMessagesButton());
    QCOMPARE(config->Keyer()->MessageField(0)->text(), u"CQ TEST *"_qs);
    QCOMPARE(config->Keyer()->MessageField(7)->text(), u"NR?"_qs);
    QCOMPARE(f.window->Help()->Message(0), u"CQ TEST *"_qs);
    QCOMPARE(Contents(f.Path(u"tarvox.ini"_qs)), before);

    // A save that cannot be written says so and keeps the controls as they are.
    QFile::remove(f.Path(u"tarvox.ini"_qs));
    QVERIFY(QDir().mkdir(f.Path(u"tarvox.ini"_qs)));
    f.Click(config->SaveButton());
    QVERIFY(f.dialogs.messages.last().startsWith(u"No se ha podido escribir el fichero"_qs));
    QCOMPARE(config->Keyer()->MessageField(0)->text(), u"CQ TEST *"_qs);
}

void TestMainWindow::CallsignChangeHandling()
{
    Fixture f;
    QVERIFY(f.Start());
    ConfigPage* config = f.window->Config();
    QLineEdit* operators = config->Contest()->OperatorsField();
    QCOMPARE(operators->text(), u"EA4ZZZ "_qs);
    QCOMPARE(f.window->Qso()->Participant()->Callsign(), u"EA4ZZZ"_qs);

    operators->setText(u"EA4ZZZ EA4YYY"_qs);
    QLineEdit* callsign = config->CallsignField();
    callsign->selectAll();
    QTest::keyClicks(callsign, u"ea1abc"_qs);
    QCOMPARE(callsign->text(), u"EA1ABC"_qs);
    QCOMPARE(operators->text(), u"EA1ABC "_qs);
    QCOMPARE(f.window->Qso()->Participant()->Callsign(), u"EA1ABC"_qs);
    QCOMPARE(f.window->OwnStationCountry().size(), 9);
    QCOMPARE(f.window->OwnStationCountry().at(2), u"Spain"_qs);
    callsign->setText(u"EA8/K1ABC"_qs);
    QCOMPARE(f.window->OwnStationCountry().at(2), u"Canary Islands"_qs);
    callsign->setText(u"/MM"_qs);
    QVERIFY(f.window->OwnStationCountry().isEmpty());

    QComboBox* province = config->Contest()->ProvinceSelector();
    QCOMPARE(province->count(), 54);
    QCOMPARE(province->itemText(0), u"--Seleccione provincia--"_qs);
    QCOMPARE(province->itemText(1), u"Estación DX"_qs);
    province->setCurrentIndex(31);
    QCOMPARE(f.window->Qso()->Participant()->Province(), u"Madrid"_qs);
    province->setCurrentIndex(0);
    QCOMPARE(f.window->Qso()->Participant()->Province(), u"---"_qs);
    config->Contest()->StationField()->setText(u"IN80EK"_qs);
    QCOMPARE(f.window->Qso()->Participant()->Station(), u"IN80EK"_qs);
}

void TestMainWindow::RestoreFiles()
{
    Fixture f;
    QVERIFY(f.Start());
    f.window->show();
    WriteRaw(f.Path(u"concurso.tvx2"_qs), "x");

    f.dialogs.answers = {false};
    f.Click(f.window->Help()->RestoreButton());
    QCOMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(f.dialogs.questions.first().first, u"Restaurar - Actualizar ficheros:"_qs);
    QVERIFY(f.dialogs.questions.first().second.contains(u"eacalls.dta\rmaster.dta\rtarvox.pdf\rwl_cty.dat"_qs));
    QVERIFY(QFile::exists(f.Path(u"wl_cty.dat"_qs)));
    QVERIFY(f.window->isVisible());

    f.dialogs.answers = {true};
    f.Click(f.window->Help()->RestoreButton());
    for (const QString& name : EmbeddedFiles::Names())
        QVERIFY(!QFile::exists(f.Path(name)));
    QVERIFY(QFile::exists(f.Path(u"concurso.tvx2"_qs)));
    QCOMPARE(f.dialogs.messages.last(), u"Ficheros restaurados - actualizados.\rPulse aceptar para cerrar Tarvox"_qs);
    // Closed without the exit question.
    QCOMPARE(f.dialogs.questions.size(), 2);
    QVERIFY(!f.window->isVisible());

    // The next start writes them anew.
    f.window.reset();
    QVERIFY(f.Start());
    for (const QString& name : EmbeddedFiles::Names())
        QVERIFY(QFile::exists(f.Path(name)));
}

void TestMainWindow::ManualButton()
{
    Fixture f;
    QVERIFY(f.Start());
    f.Click(f.window->Help()->ManualButton());
    QCOMPARE(f.opened, QStringList{f.Path(u"tarvox.pdf"_qs)});
    QFile::remove(f.Path(u"tarvox.pdf"_qs));
    f.Click(f.window->Help()->ManualButton());
    QCOMPARE(f.opened.size(), 1);
    QCOMPARE(f.dialogs.messages.last(), u"No hay fichero de ayuda"_qs);
}

void TestMainWindow::ExitQuestion()
{
    Fixture f;
    QVERIFY(f.StartShown());

    f.dialogs.answers = {false};
    QTest::keyClick(f.window->Config()->CallsignField(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(f.dialogs.questions.first(), qMakePair(u"Salir de Tarvox"_qs, u"¿Desea salir de Tarvox?"_qs));
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->Config()->CallsignField()->text(), u"EA4ZZZ"_qs);

    f.dialogs.answers = {true};
    QVERIFY(f.window->close());
    QCOMPARE(f.dialogs.questions.size(), 2);
    QVERIFY(!f.window->isVisible());
}

void TestMainWindow::SecondInstanceIsRefused()
{
    Fixture f;
    InstanceLock first(f.Path(u"test.lock"_qs));
    QVERIFY(first.TryAcquire());
    QVERIFY(!f.Start());
    QCOMPARE(f.dialogs.messages, QStringList{u"Solo se permite una instancia de Tarvox al mismo tiempo."_qs});
    // The second copy leaves the folder alone.
    QVERIFY(!QFile::exists(f.Path(u"eacalls.dta"_qs)));
}

void TestMainWindow::StaleTemporariesGoAtStart()
{
    Fixture f;
    const QString stale = f.Path(u".cq.tvx2.tmp-a1B2c3"_qs);
    const QString busy = f.Path(u".cq.tvx2.tmp-d4E5f6"_qs);
    const QString other = f.Path(u".cq.tvx2.tmp-keep"_qs);
    for (const QString& path : {stale, busy, other})
        WriteRaw(path, "partial");
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString& path : {stale, other}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }
    // A second copy must not clean the folder of the running one.
    InstanceLock running(InstanceLock::FolderLockPath(f.folder));
    QVERIFY(running.TryAcquire());
    QVERIFY(!f.Start());
    QVERIFY(QFile::exists(stale));
    f.window.reset();
    running.Release();

    QVERIFY(f.Start());
    QVERIFY(!QFile::exists(stale));
    QVERIFY(QFile::exists(busy));
    QVERIFY(QFile::exists(other));
}

void TestMainWindow::SecondCopyOnTheSameFolderIsRefused()
{
    // Another user, or a session with another runtime folder: a user lock of its own,
    // but the same program folder.
    Fixture f;
    QVERIFY(f.Start());
    MainWindowContext context;
    context.programFolder = f.folder;
    context.dialogs = &f.dialogs;
    context.clock = &f.clock;
    context.instanceLockPath = f.Path(u"other-user.lock"_qs);
    {
        MainWindow second(context);
        QVERIFY(!second.Start());
        QCOMPARE(f.dialogs.messages, QStringList{u"Solo se permite una instancia de Tarvox al mismo tiempo."_qs});
    }

    // The folder is free again once the first copy is gone, however it ended.
    f.window.reset();
    MainWindow third(context);
    QVERIFY(third.Start());
}

void TestMainWindow::DamagedSettingsNeverRefreshTheFiles_data()
{
    QTest::addColumn<QStringList>("lines");
    QStringList damaged = SettingsLinesWithVersion(QString());
    damaged[6] = u"rápido"_qs;
    QTest::newRow("22 lines") << damaged;
    QTest::newRow("23 lines, old version") << (QStringList(damaged) << u"V 2.6"_qs);
}

void TestMainWindow::DamagedSettingsNeverRefreshTheFiles()
{
    QFETCH(QStringList, lines);
    Fixture f;
    // Files the operator placed in the folder.
    WriteRaw(f.Path(u"wl_cty.dat"_qs), "mine");
    WriteRaw(f.Path(u"eacalls.dta"_qs), Contents(u":/embedded/master.dta"_qs));
    QVERIFY(TextFile::WriteLines(f.Path(u"tarvox.ini"_qs), lines));
    for (int start = 0; start < 2; ++start) {
        QVERIFY(f.Start());
        for (const QString& message : std::as_const(f.dialogs.messages))
            QVERIFY2(!message.startsWith(u"Es la primera vez"_qs), qPrintable(message));
        QCOMPARE(Contents(f.Path(u"wl_cty.dat"_qs)), QByteArray("mine"));
        QCOMPARE(Contents(f.Path(u"eacalls.dta"_qs)), Contents(u":/embedded/master.dta"_qs));
        f.window.reset();
        f.dialogs.messages.clear();
    }
}

void TestMainWindow::UnreadableCountryFileStopsTheStart()
{
    Fixture f;
    QVERIFY(QDir().mkdir(f.Path(u"wl_cty.dat"_qs)));
    QVERIFY(!f.Start());
    QCOMPARE(f.dialogs.messages.size(), 1);
    const QString message = f.dialogs.messages.first();
    QVERIFY2(message.contains(u"wl_cty.dat"_qs) && message.contains(u"Sin el fichero de países"_qs),
             qPrintable(message));
}

void TestMainWindow::RefusedMasterFileIsNotShownAsLoaded()
{
    Fixture f;
    WriteRaw(f.Path(u"zz.dta"_qs), "not a master file");
    QVERIFY(f.Start());
    QComboBox* selector = f.window->Config()->Contest()->MasterSelector();
    QCOMPARE(selector->currentText(), u"eacalls.dta"_qs);
    selector->setCurrentText(u"zz.dta"_qs);
    emit selector->textActivated(u"zz.dta"_qs);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(selector->currentText(), u"eacalls.dta"_qs);
    QCOMPARE(f.window->Status()->Text(StatusPanels::MasterFile), u"eacalls.dta"_qs);

    // Nothing loaded at all: nothing shown.
    Fixture g;
    WriteRaw(g.Path(u"eacalls.dta"_qs), "bad");
    WriteRaw(g.Path(u"master.dta"_qs), "bad");
    QVERIFY(g.Start());
    QCOMPARE(g.window->Config()->Contest()->MasterSelector()->currentIndex(), -1);
    QCOMPARE(g.window->Status()->Text(StatusPanels::MasterFile), QString());
}

void TestMainWindow::EveryControlIsReachedByTheMouse()
{
    // What the mouse hits at the middle of each control of each page must be that
    // control: a control laid under another cannot be clicked.
    Fixture f;
    QVERIFY(f.StartShown());
    QTabWidget* pages = f.window->Pages();
    QStringList covered;
    const auto sweep = [&](int page, const QString& where) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        const QList<QWidget*> widgets = pages->widget(page)->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)
                                 || qobject_cast<QAbstractSpinBox*>(w)
                                 || (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parent())
                                     && !qobject_cast<QComboBox*>(w->parent()));
            if (!control || !w->isVisible() || w->width() < 2 || w->height() < 2)
                continue;
            const QPoint centre = w->mapTo(f.window.get(), w->rect().center());
            QWidget* hit = f.window->childAt(centre);
            if (hit != w && !w->isAncestorOf(hit))
                covered << where + u": "_qs + QString::fromLatin1(w->metaObject()->className()) + u' '
                               + w->objectName() + u" bajo "_qs
                               + QString::fromLatin1(hit ? hit->metaObject()->className() : "nada");
        }
    };
    for (int page = 0; page < pages->count(); ++page)
        sweep(page, pages->tabText(page));
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u"\n"_qs)));

    // And a real click through the window on the Cabrillo button reaches it.
    auto* cabrillo = f.window->findChild<QPushButton*>(u"cabrilloButton"_qs);
    QVERIFY(cabrillo);
    f.dialogs.messages.clear();
    f.Click(cabrillo);
    QCOMPARE(f.dialogs.messages, QStringList{u"No hay QSOs para exportar"_qs});

    // With a digital contest open, the QSO page under each of its lower tabs (the
    // boards and the console among them).
    f.window->Config()->Contest()->ContestSelector()->setCurrentText(u"EA-PSK31"_qs);
    f.window->Config()->Contest()->ProvinceSelector()->setCurrentText(u"Madrid"_qs);
    CreateContest(f, u"EA-PSK31"_qs, u"psk.tvx2"_qs, u"M"_qs);
    QTabWidget* lower = f.window->Qso()->Tabs();
    for (int tab = 0; tab < lower->count(); ++tab) {
        if (!lower->isTabEnabled(tab))
            continue;
        lower->setCurrentIndex(tab);
        sweep(1, u"QSO, "_qs + lower->tabText(tab));
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(u"\n"_qs)));
}

void TestMainWindow::AltCombinationsNeverType()
{
    Fixture f;
    QVERIFY(f.StartShown());
    for (int page : {0, 1}) {
        f.window->Pages()->setCurrentIndex(page);
        QLineEdit* field = page == 0 ? f.window->Config()->NameField() : f.window->Qso()->Entry()->CallField();
        field->setFocus();
        field->setText(u"EA1ABC"_qs);
        for (Qt::Key key : {Qt::Key_R, Qt::Key_K, Qt::Key_T, Qt::Key_W, Qt::Key_B, Qt::Key_Z})
            QTest::keyClick(field, key, Qt::AltModifier);
        QCOMPARE(field->text(), u"EA1ABC"_qs);
        // Shift and AltGr characters still type.
        QTest::keyClicks(field, u"/"_qs);
        QCOMPARE(field->text(), u"EA1ABC/"_qs);
    }
}

void TestMainWindow::QuestionsAnswerToSAndN_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("S") << int(Qt::Key_S) << true;
    QTest::newRow("N") << int(Qt::Key_N) << false;
    QTest::newRow("Enter takes No") << int(Qt::Key_Return) << false;
}

void TestMainWindow::QuestionsAnswerToSAndN()
{
    QFETCH(int, key);
    QFETCH(bool, answer);
    QtDialogs dialogs;
    QTimer::singleShot(100, [key] {
        if (QWidget* box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key(key));
    });
    QCOMPARE(dialogs.Question(u"Salir de Tarvox"_qs, u"¿Desea salir de Tarvox?"_qs, IDialogs::Icon::Question), answer);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
