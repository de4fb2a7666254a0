#include "ExportFixtures.h"

#include "../common/ScriptedDialogs.h"
#include "export/ExportBox.h"
#include "export/MailProgram.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records the message it is handed and whether every attachment could be read then.
class RecordingMail final : public IMailProgram
{
public:
    void Send(const MailMessage& message) override
    {
        sent << message;
        for (const QString& path : message.attachments)
            allReadable = allReadable && QFileInfo(path).isReadable();
    }

    QList<MailMessage> sent;
    bool allReadable = true;
};

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestExportBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void ButtonsCarryTheirCaptions();
    void WithoutAContestNothingIsAsked();
    void CabrilloRefusesBeforeTheDialog();
    void CabrilloLocatorContestListsTheBandFiles();
    void EdiOutsideLocatorContestsRefusesAfterTheDialog();
    void AdifWarnsEveryTimeAndAddsItsExtension();
    void UnwritableFileIsReported();
    void MailAttachesAndRemovesTheFiles();
    void MailRefusesWithoutAnAddress();
    void MailGoesThroughXdgEmail();

private:
    std::unique_ptr<ExportFixture> m_fixture;
    ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
    QTemporaryDir m_temp;
    bool m_open = true;
    QString m_category;
    std::unique_ptr<ExportBox> m_box;
    RecordingMail* m_mail = nullptr;
};

void TestExportBox::init()
{
    m_fixture = std::make_unique<ExportFixture>();
    m_dialogs = ScriptedDialogs();
    m_open = true;
    m_category = u"Monooperador"_s;
    m_box = std::make_unique<ExportBox>(m_dialogs, [this]() -> std::optional<ExportContest> {
        if (!m_open)
            return std::nullopt;
        ExportContest contest = m_fixture->Contest();
        contest.programFolder = m_folder.path() + u'/';
        contest.category = m_category;
        return contest;
    });
    auto mail = std::make_unique<RecordingMail>();
    m_mail = mail.get();
    m_box->SetMailProgram(std::move(mail));
    m_box->SetTemporaryFolder(m_temp.path());
    for (const QString& name : Files(m_folder.path()))
        QFile::remove(m_folder.filePath(name));
}

void TestExportBox::ButtonsCarryTheirCaptions()
{
    QStringList captions;
    for (const QPushButton* button : m_box->findChildren<QPushButton*>())
        captions << button->text();
    QCOMPARE(captions, QStringList({u"Exportar listas en formato Cabrillo"_s, u"Exportar listas en formato EDI     "_s,
                                    u"Exportar listas en formato ADIF"_s, u"Enviar listas por correo electrónico"_s}));
    // Each button runs its own handler.
    for (QPushButton* button : m_box->findChildren<QPushButton*>())
        button->click();
    QCOMPARE(m_dialogs.messages, QStringList({u"No hay QSOs para exportar"_s, u"No hay QSOs para exportar"_s,
                                              u"¡No hay QSOs para exportar!"_s, u"¡No hay QSOs para enviar!"_s}));
}

void TestExportBox::WithoutAContestNothingIsAsked()
{
    m_open = false;
    m_dialogs.saveNames << m_folder.filePath(u"X.log"_s);
    m_box->ExportCabrillo();
    m_box->ExportEdi();
    m_box->ExportAdif();
    m_box->SendLogByMail();
    QCOMPARE(m_dialogs.messages, QStringList({u"No hay QSOs para exportar"_s, u"No hay QSOs para exportar"_s,
                                              u"¡No hay QSOs para exportar!"_s, u"¡No hay QSOs para enviar!"_s}));
    QCOMPARE(m_dialogs.saveNames.size(), 1);
    QVERIFY(m_mail->sent.isEmpty());
}

void TestExportBox::CabrilloRefusesBeforeTheDialog()
{
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    m_dialogs.saveNames << m_folder.filePath(u"EA4ZZZ.log"_s);
    m_category = u"--Seleccione categoría--"_s;
    m_box->ExportCabrillo();
    QCOMPARE(m_dialogs.messages, QStringList{u"¡Falta categoría!"_s});
    QCOMPARE(m_dialogs.saveNames.size(), 1);
    QCOMPARE(Files(m_folder.path()), QStringList());
}

void TestExportBox::CabrilloLocatorContestListsTheBandFiles()
{
    m_fixture->rules.locator = true;
    m_fixture->Add(u"432"_s, u"CW"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s,
                   u"IN73DM"_s);
    m_fixture->Add(u"144"_s, u"CW"_s, u"2026-07-04"_s, u"1410"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"002"_s,
                   u"IN73DM"_s);
    // Typed without an extension: the dialog's default extension completes it.
    m_dialogs.saveNames << m_folder.filePath(u"EA4ZZZ"_s);
    m_box->ExportCabrillo();
    QCOMPARE(m_dialogs.messages,
             QStringList{u"Se han procesado los siguientes ficheros:\rEA4ZZZ-144.log\rEA4ZZZ-432.log\r"_s});
    QCOMPARE(Files(m_folder.path()), QStringList({u"EA4ZZZ-144.log"_s, u"EA4ZZZ-432.log"_s}));
}

void TestExportBox::EdiOutsideLocatorContestsRefusesAfterTheDialog()
{
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    m_dialogs.saveNames << m_folder.filePath(u"EA4ZZZ.edi"_s);
    m_box->ExportEdi();
    QCOMPARE(m_dialogs.saveNames.size(), 0);
    QCOMPARE(m_dialogs.messages, QStringList{u"El formato EDI solo se utiliza en concursos de VHF"_s});
    QCOMPARE(Files(m_folder.path()), QStringList());
}

void TestExportBox::AdifWarnsEveryTimeAndAddsItsExtension()
{
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    const QString warning = u"El fichero ADIF solo sirve para uso personal del\rparticipante, NO VALE para participar "
                            u"en el concurso.\rPor favor, NO LO ENVIE a la organización del concurso\rserá "
                            u"descalificado por ello."_s;
    // Cancelled: warned, nothing written.
    m_box->ExportAdif();
    QCOMPARE(m_dialogs.messages, QStringList{warning});
    QCOMPARE(Files(m_folder.path()), QStringList());

    m_dialogs.messages.clear();
    m_dialogs.saveNames << m_folder.filePath(u"milog"_s);
    m_box->ExportAdif();
    QCOMPARE(m_dialogs.messages,
             QStringList({warning, u"Se han procesado los siguientes ficheros: \r\rmilog.adif"_s}));
    QCOMPARE(Files(m_folder.path()), QStringList{u"milog.adif"_s});

    // The completed name exists: the operator is asked before it is replaced.
    m_dialogs.messages.clear();
    m_dialogs.saveNames << m_folder.filePath(u"milog"_s);
    m_dialogs.answers << false;
    m_box->ExportAdif();
    QCOMPARE(m_dialogs.questions.size(), 1);
    QCOMPARE(m_dialogs.messages, QStringList{warning});
}

void TestExportBox::UnwritableFileIsReported()
{
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    m_dialogs.saveNames << m_folder.filePath(u"no/such/EA4ZZZ.log"_s);
    m_box->ExportCabrillo();
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY(m_dialogs.messages.first().startsWith(u"No se ha podido escribir el fichero"_s));
}

void TestExportBox::MailAttachesAndRemovesTheFiles()
{
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    m_box->SendLogByMail();
    QCOMPARE(m_mail->sent.size(), 1);
    QVERIFY(m_mail->allReadable);
    QCOMPARE(m_mail->sent.first().subject, u"PRUEBA Log de EA4ZZZ"_s);
    QCOMPARE(m_mail->sent.first().attachments.size(), 1);
    QCOMPARE(QFileInfo(m_mail->sent.first().attachments.first()).fileName(), u"EA4ZZZ.log"_s);
    QCOMPARE(m_dialogs.messages, QStringList{u"Se han procesado los siguientes ficheros: \r\rEA4ZZZ.log"_s});
    QCOMPARE(Files(m_temp.path()), QStringList());
}

void TestExportBox::MailRefusesWithoutAnAddress()
{
    m_fixture->rules.address.clear();
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    m_box->SendLogByMail();
    QCOMPARE(m_dialogs.messages, QStringList{u"No hay ninguna dirección de correo para este concurso/expedición"_s});
    QVERIFY(m_mail->sent.isEmpty());
    QCOMPARE(Files(m_temp.path()), QStringList());
}

// The button as shipped: xdg-email (a recording stand-in first on the PATH) gets one
// --attach per file and the mailto URI with the address and subject, and the files are gone afterwards.
void TestExportBox::MailGoesThroughXdgEmail()
{
    QTemporaryDir bin;
    const QString record = bin.filePath(u"record.txt"_s);
    QFile standIn(bin.filePath(u"xdg-email"_s));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    standIn.write("#!/bin/sh\nfor a in \"$@\"; do\n  printf '%s\\n' \"$a\" >> '" + record.toUtf8()
                  + "'\n  [ -f \"$a\" ] && echo '(existe)' >> '" + record.toUtf8() + "'\ndone\nexit 0\n");
    standIn.close();
    QVERIFY(standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);

    m_fixture->rules.locator = true;
    m_fixture->Add(u"144"_s, u"CW"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s,
                   u"IN73DM"_s);
    ExportBox box(m_dialogs, [this]() -> std::optional<ExportContest> { return m_fixture->Contest(); });
    box.SetTemporaryFolder(m_temp.path());
    box.SendLogByMail();
    qputenv("PATH", oldPath);

    QCOMPARE(m_dialogs.messages, QStringList{u"Se han procesado los siguientes ficheros: \r\rEA4ZZZ-144.log"_s});
    QFile recorded(record);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(recorded.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(args.size(), 4);
    QCOMPARE(args.at(0), u"--attach"_s);
    QVERIFY(args.at(1).startsWith(m_temp.path() + u'/'));
    QVERIFY(args.at(1).endsWith(u"/EA4ZZZ-144.log"_s));
    QCOMPARE(args.mid(2), QStringList({u"(existe)"_s, u"mailto:logs@example.org?subject=PRUEBA%20Log%20de%20EA4ZZZ"_s}));
    QCOMPARE(Files(m_temp.path()), QStringList());
}

QTEST_MAIN(TestExportBox)
#include "tst_exportbox.moc"
