#include "export/ExportBox.h"

#include "app/Dialogs.h"
#include "app/SaveFileChoice.h"
#include "app/SettingsFile.h"
#include "export/Adif.h"
#include "export/LogExport.h"
#include "export/MailSubmission.h"
#include "export/XdgEmail.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ExportBox::ExportBox(IDialogs& dialogs, ContestSource contest, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_contest(std::move(contest)), m_mail(std::make_unique<XdgEmail>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* forms = new QFormLayout;
    m_cabrilloForm = new QComboBox(this);
    m_cabrilloForm->setObjectName(u"cabrilloFormSelector"_s);
    m_cabrilloForm->addItems({u"Cabrillo 2.0 (diseño)"_s, u"Cabrillo 3.0"_s});
    m_adifForm = new QComboBox(this);
    m_adifForm->setObjectName(u"adifFormSelector"_s);
    m_adifForm->addItems({u"clásico"_s, u"ADIF 3"_s});
    forms->addRow(u"Formato:"_s, m_cabrilloForm);
    forms->addRow(u"ADIF:"_s, m_adifForm);
    layout->addLayout(forms);
    connect(m_cabrilloForm, &QComboBox::activated, this, &ExportBox::StoreForms);
    connect(m_adifForm, &QComboBox::activated, this, &ExportBox::StoreForms);
    auto add = [this, layout](const QString& caption, const QString& objectName, void (ExportBox::*slot)()) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(objectName);
        connect(button, &QPushButton::clicked, this, slot);
        layout->addWidget(button);
    };
    add(u"Exportar listas en formato Cabrillo"_s, u"cabrilloButton"_s, &ExportBox::ExportCabrillo);
    add(u"Exportar listas en formato EDI     "_s, u"ediButton"_s, &ExportBox::ExportEdi);
    add(u"Exportar listas en formato ADIF"_s, u"adifButton"_s, &ExportBox::ExportAdif);
    add(u"Enviar listas por correo electrónico"_s, u"mailButton"_s, &ExportBox::SendLogByMail);
    layout->addStretch();
}

ExportBox::~ExportBox() = default;

void ExportBox::SetMailProgram(std::unique_ptr<IMailProgram> mail)
{
    m_mail = std::move(mail);
}

void ExportBox::SetTemporaryFolder(const QString& folder)
{
    m_temporaryFolder = folder;
}

void ExportBox::SetSettingsFolder(const QString& folder)
{
    m_settingsFolder = folder;
    if (folder.isEmpty())
        return;
    const SettingsFile::ExportForms forms = SettingsFile::LoadExportForms(folder);
    m_cabrilloForm->setCurrentIndex(forms.cabrillo3 ? 1 : 0);
    m_adifForm->setCurrentIndex(forms.adif3 ? 1 : 0);
}

void ExportBox::StoreForms()
{
    if (m_settingsFolder.isEmpty())
        return;
    SettingsFile::ExportForms forms;
    forms.cabrillo3 = m_cabrilloForm->currentIndex() == 1;
    forms.adif3 = m_adifForm->currentIndex() == 1;
    QString error;
    if (!SettingsFile::SaveExportForms(m_settingsFolder, forms, &error))
        m_dialogs.Message(error, IDialogs::Icon::Error);
}

QString ExportBox::ChooseFile(const QString& title, const QString& suggestedName, const QString& filter,
                              const QString& extension, const QString& folder, bool perBand)
{
    if (perBand)
        return SaveFileChoice::ChooseName(m_dialogs, title, folder, suggestedName, {filter}, extension);
    return SaveFileChoice::Choose(m_dialogs, title, folder, suggestedName, {filter}, extension);
}

LogExport::ReplaceQuestion ExportBox::AskBeforeReplacing(const QString& title)
{
    return [this, title](const QStringList& paths) { return SaveFileChoice::MayReplace(m_dialogs, title, paths); };
}

void ExportBox::Report(const ExportOutcome& outcome, const QString& note)
{
    if (outcome.cancelled)
        return;
    if (outcome.Ok())
        m_dialogs.Message(outcome.message + note, IDialogs::Icon::Information);
    else
        m_dialogs.Message(outcome.error, IDialogs::Icon::Error);
}

void ExportBox::ExportCabrillo()
{
    const std::optional<ExportContest> contest = m_contest ? m_contest() : std::nullopt;
    if (!contest || !contest->rules) {
        m_dialogs.Message(u"No hay QSOs para exportar"_s, IDialogs::Icon::Information);
        return;
    }
    if (const QString refusal = LogExport::CabrilloRefusal(*contest); !refusal.isEmpty()) {
        m_dialogs.Message(refusal, IDialogs::Icon::Information);
        return;
    }
    const QString title = u"Exportar listas en formato Cabrillo::"_s;
    const QString path = ChooseFile(title, ExportNames::FileBaseCall(contest->callsign),
                                    u"Ficheros Cabrillo (*.log)"_s, u"log"_s, contest->programFolder,
                                    contest->usesLocator);
    if (path.isEmpty())
        return;
    const bool three = m_cabrilloForm->currentIndex() == 1;
    const LogExport::ReplaceQuestion ask = AskBeforeReplacing(title);
    Report(three ? LogExport::WriteCabrillo3(*contest, path, ask) : LogExport::WriteCabrillo(*contest, path, ask),
           LogExport::SubmissionPageNote(*contest));
}

void ExportBox::ExportEdi()
{
    const std::optional<ExportContest> contest = m_contest ? m_contest() : std::nullopt;
    if (!contest || !contest->rules) {
        m_dialogs.Message(u"No hay QSOs para exportar"_s, IDialogs::Icon::Information);
        return;
    }
    if (const QString refusal = LogExport::EdiRefusal(*contest); !refusal.isEmpty()) {
        m_dialogs.Message(refusal, IDialogs::Icon::Information);
        return;
    }
    const QString title = u"Exportar listas en formato EDI:"_s;
    const QString path = ChooseFile(title, ExportNames::FileBaseCall(contest->callsign), u"Ficheros EDI (*.edi)"_s,
                                    u"edi"_s, contest->programFolder, true);
    if (path.isEmpty())
        return;
    if (const QString refusal = LogExport::EdiLocatorRefusal(*contest); !refusal.isEmpty()) {
        m_dialogs.Message(refusal, IDialogs::Icon::Information);
        return;
    }
    Report(LogExport::WriteEdi(*contest, path, AskBeforeReplacing(title)));
}

void ExportBox::ExportAdif()
{
    const std::optional<ExportContest> contest = m_contest ? m_contest() : std::nullopt;
    if (!contest || !contest->rules) {
        m_dialogs.Message(u"¡No hay QSOs para exportar!"_s, IDialogs::Icon::Information);
        return;
    }
    const bool three = m_adifForm->currentIndex() == 1;
    if (const QString refusal = three ? LogExport::Adif3Refusal(*contest) : LogExport::AdifRefusal(*contest);
        !refusal.isEmpty()) {
        m_dialogs.Message(refusal, IDialogs::Icon::Information);
        return;
    }
    m_dialogs.Message(LogExport::AdifWarning(), IDialogs::Icon::Warning);
    const QString path = ChooseFile(u"Exportar listas en formato ADIF:"_s,
                                    ExportNames::FileBaseCall(contest->callsign) + u".adi"_s,
                                    u"Ficheros ADIF (*.adi)"_s, u"adif"_s, contest->programFolder);
    if (path.isEmpty())
        return;
    const QString moment = AdifExportMoment(QDateTime::currentDateTime());
    Report(three ? LogExport::WriteAdif3(*contest, path, moment) : LogExport::WriteAdif(*contest, path, moment));
}

void ExportBox::SendLogByMail()
{
    const std::optional<ExportContest> contest = m_contest ? m_contest() : std::nullopt;
    if (!contest || !contest->rules) {
        m_dialogs.Message(u"¡No hay QSOs para enviar!"_s, IDialogs::Icon::Information);
        return;
    }
    if (const QString refusal = MailSubmission::Refusal(*contest); !refusal.isEmpty()) {
        m_dialogs.Message(refusal, IDialogs::Icon::Information);
        return;
    }
    MailSubmission submission(m_temporaryFolder);
    QString error;
    if (!submission.Prepare(*contest, &error)) {
        m_dialogs.Message(error, IDialogs::Icon::Error);
        return;
    }
    if (m_mail) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_mail->Send(submission.Message());
        QApplication::restoreOverrideCursor();
    }
    // The files stay while the result is shown, so the mail program can still read them.
    m_dialogs.Message(submission.ResultText(), IDialogs::Icon::Information);
    submission.RemoveFiles();
}
