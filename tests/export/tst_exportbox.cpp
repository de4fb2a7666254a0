#include "ExportFixtures.h"

#include "../common/ScriptedDialogs.h"
#include "app/SettingsFile.h"
#include "app/TextFile.h"
#include "export/ExportBox.h"
#include "export/LogExport.h"
#include "export/MailProgram.h"

#include <QApplication>
#include <QComboBox>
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
    void BandFilesAreAskedAboutBeforeTheyAreReplaced_data();
    void BandFilesAreAskedAboutBeforeTheyAreReplaced();
    void AdifWarnsEveryTimeAndAddsItsExtension();
    void UnwritableFileIsReported();
    void MailAttachesAndRemovesTheFiles();
    void MailRefusesWithoutAnAddress();
    void MailGoesThroughXdgEmail();
    void NoExportReplacesAContestFile_data();
    void NoExportReplacesAContestFile();
    void UnwritableTextIsRefusedBeforeTheDialog();
    void FormChoiceIsKeptAndUsed();
    void WebPageContestSaysWhereInsteadOfMailing();

private:
    std::unique_ptr<ExportFixture> m_fixture;
    ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
    QTemporaryDir m_temp;
    bool m_open = true;
    QString m_category;
    QString m_contestFile;
    std::unique_ptr<ExportBox> m_box;
    RecordingMail* m_mail = nullptr;
};

void TestExportBox::init()
{
    m_fixture = std::make_unique<ExportFixture>();
    m_dialogs = ScriptedDialogs();
    m_open = true;
    m_category = u"Monooperador"_s;
    m_contestFile.clear();
    m_box = std::make_unique<ExportBox>(m_dialogs, [this]() -> std::optional<ExportContest> {
        if (!m_open)
            return std::nullopt;
        ExportContest contest = m_fixture->Contest();
        contest.programFolder = m_folder.path() + u'/';
        contest.category = m_category;
        contest.contestFile = m_contestFile;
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

void TestExportBox::BandFilesAreAskedAboutBeforeTheyAreReplaced_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("existing"); // files already in the folder, each holding "old"
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");     // "" when nothing may be asked
    QTest::addColumn<bool>("written");
    const QString one = u"El fichero %1 ya existe.\r¿Desea reemplazarlo?"_s;
    QTest::newRow("edi, band file kept")
        << u"edi"_s << QStringList{u"EA4ZZZ-144.edi"_s} << false << one.arg(u"EA4ZZZ-144.edi"_s) << false;
    QTest::newRow("edi, band file replaced")
        << u"edi"_s << QStringList{u"EA4ZZZ-144.edi"_s} << true << one.arg(u"EA4ZZZ-144.edi"_s) << true;
    QTest::newRow("edi, both band files named in one question")
        << u"edi"_s << QStringList{u"EA4ZZZ-144.edi"_s, u"EA4ZZZ-432.edi"_s} << false
        << u"Los ficheros\r%1\r%2\rya existen.\r¿Desea reemplazarlos?"_s.arg(u"EA4ZZZ-144.edi"_s, u"EA4ZZZ-432.edi"_s)
        << false;
    // The chosen name itself is never written, so it is not asked about.
    QTest::newRow("edi, only the chosen name exists")
        << u"edi"_s << QStringList{u"EA4ZZZ.edi"_s} << false << QString() << true;
    QTest::newRow("cabrillo, band file kept")
        << u"cabrillo"_s << QStringList{u"EA4ZZZ-432.log"_s} << false << one.arg(u"EA4ZZZ-432.log"_s) << false;
    QTest::newRow("cabrillo 3.0, band file kept")
        << u"cabrillo3"_s << QStringList{u"EA4ZZZ-144.log"_s} << false << one.arg(u"EA4ZZZ-144.log"_s) << false;
}

// A locator contest writes one file per band beside the chosen name: the question is
// about those files, and "No" leaves every one of them as it was.
void TestExportBox::BandFilesAreAskedAboutBeforeTheyAreReplaced()
{
    QFETCH(QString, format);
    QFETCH(QStringList, existing);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(bool, written);
    m_fixture->rules.locator = true;
    m_fixture->Add(u"144"_s, u"CW"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s,
                   u"IN73DM"_s);
    m_fixture->Add(u"432"_s, u"CW"_s, u"2026-07-04"_s, u"1410"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"002"_s,
                   u"IN73DM"_s);
    for (const QString& name : existing)
        QVERIFY(TextFile::WriteBytes(m_folder.filePath(name), "old\r\n"));
    const QString extension = format == u"edi" ? u".edi"_s : u".log"_s;
    m_dialogs.saveNames << m_folder.filePath(u"EA4ZZZ"_s + extension);
    m_dialogs.answers << answer;
    if (format == u"cabrillo3")
        m_box->CabrilloFormSelector()->setCurrentIndex(1);
    if (format == u"edi")
        m_box->ExportEdi();
    else
        m_box->ExportCabrillo();

    QStringList asked;
    for (const auto& [title, text] : std::as_const(m_dialogs.questions))
        asked << text;
    QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question.replace(u"EA4ZZZ"_s, m_folder.filePath(u"EA4ZZZ"_s))});
    const QString processed = u"Se han procesado los siguientes ficheros:\rEA4ZZZ-144%1\rEA4ZZZ-432%1\r"_s.arg(extension);
    QCOMPARE(m_dialogs.messages, written ? QStringList{processed} : QStringList());
    for (const QString& name : existing) {
        QByteArray bytes;
        QVERIFY(TextFile::ReadBytes(m_folder.filePath(name), bytes));
        QCOMPARE(bytes == "old\r\n", !written || !name.contains(u'-'));
    }
    if (!written)
        QCOMPARE(Files(m_folder.path()), existing);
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

void TestExportBox::NoExportReplacesAContestFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("locator");
    QTest::addColumn<QString>("contestName"); // the open contest's file
    QTest::addColumn<QString>("chosen");      // as typed in the save dialog
    QTest::addColumn<bool>("link");           // chosen is a link to the contest file
    QTest::addColumn<QString>("refused");     // the file the refusal names
    QTest::newRow("cabrillo over the contest file")
        << u"cabrillo"_s << false << u"prueba.tvx2"_s << u"prueba.tvx2"_s << false << u"prueba.tvx2"_s;
    QTest::newRow("adif over the contest file")
        << u"adif"_s << false << u"prueba.tvx2"_s << u"prueba.tvx2"_s << false << u"prueba.tvx2"_s;
    QTest::newRow("adif as another contest file, any case")
        << u"adif"_s << false << u"prueba.tvx2"_s << u"otro.TVX2"_s << false << u"otro.TVX2"_s;
    QTest::newRow("adif over a link to the contest file")
        << u"adif"_s << false << u"prueba.tvx2"_s << u"enlace.adi"_s << true << u"enlace.adi"_s;
    QTest::newRow("edi named as a contest file")
        << u"edi"_s << true << u"prueba.tvx2"_s << u"prueba.tvx2"_s << false << u"prueba.tvx2"_s;
    QTest::newRow("cabrillo band file is the contest file")
        << u"cabrillo"_s << true << u"EA4ZZZ-144.log"_s << u"EA4ZZZ.log"_s << false << u"EA4ZZZ-144.log"_s;
    QTest::newRow("edi band file is the contest file")
        << u"edi"_s << true << u"EA4ZZZ-144.edi"_s << u"EA4ZZZ"_s << false << u"EA4ZZZ-144.edi"_s;
}

// Chosen in the dialog and confirmed as a replacement, a contest file is still refused
// with nothing written.
void TestExportBox::NoExportReplacesAContestFile()
{
    QFETCH(QString, format);
    QFETCH(bool, locator);
    QFETCH(QString, contestName);
    QFETCH(QString, chosen);
    QFETCH(bool, link);
    QFETCH(QString, refused);
    m_fixture->rules.locator = locator;
    m_fixture->Add(u"144"_s, u"CW"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s, u"001"_s,
                   u"IN73DM"_s);
    m_contestFile = m_folder.filePath(contestName);
    const QByteArray contestBytes("Nacional de V-U-SHF\r\n");
    QVERIFY(TextFile::WriteBytes(m_contestFile, contestBytes));
    if (link)
        QVERIFY(QFile::link(m_contestFile, m_folder.filePath(chosen)));
    const QStringList before = Files(m_folder.path());
    m_dialogs.saveNames << m_folder.filePath(chosen);
    m_dialogs.defaultAnswer = true;

    if (format == u"cabrillo")
        m_box->ExportCabrillo();
    else if (format == u"edi")
        m_box->ExportEdi();
    else
        m_box->ExportAdif();
    QVERIFY(m_dialogs.saveNames.isEmpty());
    QCOMPARE(m_dialogs.messages.last(), u"No se puede exportar sobre %1: es un fichero de concurso. Elija otro nombre."_s
                                            .arg(m_folder.filePath(refused)));
    QCOMPARE(Files(m_folder.path()), before);
    QByteArray bytes;
    QVERIFY(TextFile::ReadBytes(m_contestFile, bytes));
    QCOMPARE(bytes, contestBytes);
}

// The operator learns of the text before choosing a file, and nothing is written.
void TestExportBox::UnwritableTextIsRefusedBeforeTheDialog()
{
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"SP1ŻAB"_s, u"001"_s, QString(), u"M"_s,
                   QString());
    m_dialogs.saveNames << m_folder.filePath(u"EA4ZZZ.log"_s) << m_folder.filePath(u"EA4ZZZ.adi"_s);
    m_box->ExportCabrillo();
    m_box->ExportAdif();
    const QString refusal = u"El texto de \"Indicativo\" del QSO 1 tiene caracteres que no se pueden escribir en el "
                            u"fichero (Windows-1252): Ż. Corríjalo y vuelva a exportar."_s;
    QCOMPARE(m_dialogs.messages, QStringList({refusal, refusal}));
    QCOMPARE(m_dialogs.saveNames.size(), 2);
    QCOMPARE(Files(m_folder.path()), QStringList());
}

void TestExportBox::FormChoiceIsKeptAndUsed()
{
    QTemporaryDir settings;
    const QString folder = settings.path() + u'/';
    // The designed forms until the operator chooses.
    QCOMPARE(m_box->CabrilloFormSelector()->currentText(), u"Cabrillo 2.0 (diseño)"_s);
    QCOMPARE(m_box->AdifFormSelector()->currentText(), u"clásico"_s);
    m_box->SetSettingsFolder(folder);
    m_box->CabrilloFormSelector()->setCurrentIndex(1);
    emit m_box->CabrilloFormSelector()->activated(1);
    m_box->AdifFormSelector()->setCurrentIndex(1);
    emit m_box->AdifFormSelector()->activated(1);
    QCOMPARE(SettingsFile::LoadExportForms(folder), (SettingsFile::ExportForms{true, true}));

    // A new box (the next start) shows the stored choice.
    ExportBox again(m_dialogs, {});
    again.SetSettingsFolder(folder);
    QCOMPARE(again.CabrilloFormSelector()->currentText(), u"Cabrillo 3.0"_s);
    QCOMPARE(again.AdifFormSelector()->currentText(), u"ADIF 3"_s);

    m_fixture->Add(u"20m"_s, u"PSK"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    m_dialogs.saveNames << m_folder.filePath(u"EA4ZZZ.log"_s) << m_folder.filePath(u"EA4ZZZ.adi"_s);
    m_box->ExportCabrillo();
    m_box->ExportAdif();
    QStringList lines;
    QVERIFY(TextFile::ReadLines(m_folder.filePath(u"EA4ZZZ.log"_s), lines));
    QCOMPARE(lines.first(), u"START-OF-LOG: 3.0"_s);
    QVERIFY(TextFile::ReadLines(m_folder.filePath(u"EA4ZZZ.adi"_s), lines));
    QVERIFY2(lines.last().contains(u"<MODE:3>PSK <SUBMODE:5>PSK31 "_s), qPrintable(lines.last()));
    // ADIF 3 is no submission form either: the warning comes before the dialog as ever.
    QCOMPARE(m_dialogs.messages.at(1), LogExport::AdifWarning());
}

void TestExportBox::WebPageContestSaysWhereInsteadOfMailing()
{
    m_fixture->rules.page = u"https://concursos.example.org/logs/"_s;
    m_fixture->Add(u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"EA1AAA"_s, u"001"_s, QString(), u"M"_s, QString());
    m_box->SendLogByMail();
    QCOMPARE(m_dialogs.messages,
             QStringList{u"Este concurso no recibe las listas por correo electrónico.\rSúbalas en su página web:\r"
                         u"https://concursos.example.org/logs/\r\rCree antes el fichero con \"Exportar listas en "
                         u"formato Cabrillo\"."_s});
    QVERIFY(m_mail->sent.isEmpty());
    QCOMPARE(Files(m_temp.path()), QStringList());

    // Both Cabrillo forms end their message with the page.
    m_dialogs.saveNames << m_folder.filePath(u"EA4ZZZ.log"_s) << m_folder.filePath(u"EA4ZZZ3.log"_s);
    m_box->ExportCabrillo();
    m_box->CabrilloFormSelector()->setCurrentIndex(1);
    m_box->ExportCabrillo();
    const QString note = u"\r\rEste concurso recibe las listas en su página web:\rhttps://concursos.example.org/logs/"_s;
    QCOMPARE(m_dialogs.messages.at(1), u"Se han procesado los siguientes ficheros:\r"_s
                                           + QDir::toNativeSeparators(m_folder.filePath(u"EA4ZZZ.log"_s)) + note);
    QVERIFY(m_dialogs.messages.at(2).endsWith(note));
    QVERIFY(QFile::exists(m_folder.filePath(u"EA4ZZZ3.log"_s)));
}

QTEST_MAIN(TestExportBox)
#include "tst_exportbox.moc"
