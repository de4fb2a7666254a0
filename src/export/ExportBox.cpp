#include "export/ExportBox.h"

#include "app/Dialogs.h"
#include "app/SaveFileChoice.h"
#include "export/Adif.h"
#include "export/LogExport.h"
#include "export/MailSubmission.h"
#include "export/XdgEmail.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ExportBox::ExportBox(IDialogs& dialogs, ContestSource contest, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_contest(std::move(contest)), m_mail(std::make_unique<XdgEmail>())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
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

QString ExportBox::ChooseFile(const QString& title, const QString& suggestedName, const QString& filter,
                              const QString& extension, const QString& folder)
{
    return SaveFileChoice::Choose(m_dialogs, title, folder, suggestedName, {filter}, extension);
}

void ExportBox::Report(const ExportOutcome& outcome)
{
    if (outcome.Ok())
        m_dialogs.Message(outcome.message, IDialogs::Icon::Information);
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
    const QString path = ChooseFile(u"Exportar listas en formato Cabrillo::"_s,
                                    ExportNames::FileBaseCall(contest->callsign),
                                    u"Ficheros Cabrillo (*.log)"_s, u"log"_s, contest->programFolder);
    if (path.isEmpty())
        return;
    Report(LogExport::WriteCabrillo(*contest, path));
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
    const QString path = ChooseFile(u"Exportar listas en formato EDI:"_s,
                                    ExportNames::FileBaseCall(contest->callsign), u"Ficheros EDI (*.edi)"_s,
                                    u"edi"_s, contest->programFolder);
    if (path.isEmpty())
        return;
    if (const QString refusal = LogExport::EdiLocatorRefusal(*contest); !refusal.isEmpty()) {
        m_dialogs.Message(refusal, IDialogs::Icon::Information);
        return;
    }
    Report(LogExport::WriteEdi(*contest, path));
}

void ExportBox::ExportAdif()
{
    const std::optional<ExportContest> contest = m_contest ? m_contest() : std::nullopt;
    if (!contest || !contest->rules) {
        m_dialogs.Message(u"¡No hay QSOs para exportar!"_s, IDialogs::Icon::Information);
        return;
    }
    if (const QString refusal = LogExport::AdifRefusal(*contest); !refusal.isEmpty()) {
        m_dialogs.Message(refusal, IDialogs::Icon::Information);
        return;
    }
    m_dialogs.Message(LogExport::AdifWarning(), IDialogs::Icon::Warning);
    const QString path = ChooseFile(u"Exportar listas en formato ADIF:"_s,
                                    ExportNames::FileBaseCall(contest->callsign) + u".adi"_s,
                                    u"Ficheros ADIF (*.adi)"_s, u"adif"_s, contest->programFolder);
    if (path.isEmpty())
        return;
    Report(LogExport::WriteAdif(*contest, path, AdifExportMoment(QDateTime::currentDateTime())));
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
