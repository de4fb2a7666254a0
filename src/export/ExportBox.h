#pragma once

#include "export/ExportContest.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class IDialogs;
class IMailProgram;
struct ExportOutcome;

// The log-output buttons of the "Utilidades" page: Cabrillo, EDI and ADIF exports and
// "Enviar listas por correo electrónico". Every check, question and result goes through
// IDialogs.
class ExportBox : public QWidget
{
    Q_OBJECT

public:
    // The open contest, or nothing when no contest is open. Called on every click; the
    // objects it points to must stay alive during the click.
    using ContestSource = std::function<std::optional<ExportContest>()>;

    ExportBox(IDialogs& dialogs, ContestSource contest, QWidget* parent = nullptr);
    ~ExportBox() override;

    // The mail program submissions are handed to (xdg-email unless replaced).
    void SetMailProgram(std::unique_ptr<IMailProgram> mail);
    // Where submission files are written (the system's temporary folder unless set).
    void SetTemporaryFolder(const QString& folder);

public slots:
    void ExportCabrillo();
    void ExportEdi();
    void ExportAdif();
    void SendLogByMail();

private:
    // The chosen file with the default extension added, or "" when cancelled or when the
    // operator will not replace a file the added extension names.
    QString ChooseFile(const QString& title, const QString& suggestedName, const QString& filter,
                       const QString& extension, const QString& folder);
    void Report(const ExportOutcome& outcome);

    IDialogs& m_dialogs;
    ContestSource m_contest;
    std::unique_ptr<IMailProgram> m_mail;
    QString m_temporaryFolder;
};
