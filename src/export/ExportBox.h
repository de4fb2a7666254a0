#pragma once

#include "export/ExportContest.h"
#include "export/LogExport.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class IDialogs;
class IMailProgram;
class QComboBox;

// The log-output buttons of the "Utilidades" page: Cabrillo, EDI and ADIF exports and
// "Enviar listas por correo electrónico", with the choice of the Cabrillo and ADIF forms
// ("Formato:" Cabrillo 2.0 or 3.0, "ADIF:" clásico or ADIF 3; the designed forms unless
// the operator chooses). Every check, question and result goes through IDialogs.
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
    // The folder of tarvox.ini: the form choice is read from it now and stored in it on
    // every change. Without it the choice lasts as long as the box.
    void SetSettingsFolder(const QString& folder);

    QComboBox* CabrilloFormSelector() const { return m_cabrilloForm; }
    QComboBox* AdifFormSelector() const { return m_adifForm; }

public slots:
    void ExportCabrillo();
    void ExportEdi();
    void ExportAdif();
    void SendLogByMail();

private:
    // The chosen file with the default extension added, or "" when cancelled or when the
    // operator will not replace a file the added extension names. perBand: the chosen
    // name only names the files of each band, which are asked about when known.
    QString ChooseFile(const QString& title, const QString& suggestedName, const QString& filter,
                       const QString& extension, const QString& folder, bool perBand = false);
    LogExport::ReplaceQuestion AskBeforeReplacing(const QString& title);
    void Report(const ExportOutcome& outcome, const QString& note = {});
    void StoreForms();

    IDialogs& m_dialogs;
    ContestSource m_contest;
    std::unique_ptr<IMailProgram> m_mail;
    QString m_temporaryFolder;
    QString m_settingsFolder;
    QComboBox* m_cabrilloForm = nullptr;
    QComboBox* m_adifForm = nullptr;
};
