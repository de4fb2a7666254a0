#pragma once

#include "export/MailProgram.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;
struct ExportContest;

// Ending of a mailed Cabrillo file: the per-band endings of CabrilloBandSuffix for the
// V-U-SHF bands, ".log" for the whole log (empty band), "-UKN.log" otherwise.
QString MailCabrilloSuffix(const QString& band);

// Mailing the open contest's log to the contest's log checkers: the Cabrillo or EDI files
// the rules module asks for are written into a private folder of the temporary folder,
// named ExportNames::FileBaseCall + ending (so no callsign names a file elsewhere), and attached to a message for the mail program. The files
// and their folder are removed by RemoveFiles() or, at the latest, by the destructor.
class MailSubmission
{
public:
    // tempFolder: where the private folder is made; the system's temporary folder when
    // empty.
    explicit MailSubmission(QString tempFolder = {});
    ~MailSubmission();
    MailSubmission(const MailSubmission&) = delete;
    MailSubmission& operator=(const MailSubmission&) = delete;

    // Refusals before anything is written, in this order: for a contest whose sponsor
    // takes logs only on its web page, the text that says so and gives the page
    // (PageRefusal); "No hay ninguna dirección de correo para este concurso/expedición",
    // "¡No hay QSOs para enviar!", "¡Falta categoría!"; "" when the log may be sent.
    static QString Refusal(const ExportContest& contest);

    // "Este concurso no recibe las listas por correo electrónico.\rSúbalas en su página
    // web:\r" + page + a hint to export them first; "" when the contest has no page.
    static QString PageRefusal(const ExportContest& contest);

    // Writes the files and builds the message. Cabrillo contests: one file per V-U-SHF
    // band with QSOs, or the whole log when no such band has any. EDI contests: one file
    // per V-U-SHF band with QSOs, possibly none. False with a Spanish error, nothing
    // written, when a text cannot be written as typed (ExportTexts::Refusal, closing with
    // "Corríjalo y vuelva a enviar las listas."); false with a Spanish error when a file
    // cannot be written (the files written so far are removed).
    bool Prepare(const ExportContest& contest, QString* error = nullptr);

    const MailMessage& Message() const { return m_message; }

    // "Se han procesado los siguientes ficheros: \r" and "\r" + name for each attachment.
    QString ResultText() const;

    // Removes the attachments and their private folder.
    void RemoveFiles();

private:
    QString m_tempFolder;
    std::unique_ptr<QTemporaryDir> m_folder;
    MailMessage m_message;
};
