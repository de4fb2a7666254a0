#include "export/MailSubmission.h"

#include "app/TextFile.h"
#include "export/Cabrillo.h"
#include "export/Edi.h"
#include "export/ExportContest.h"
#include "export/ExportTexts.h"
#include "rules/Concurso.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

QString MailCabrilloSuffix(const QString& band)
{
    return band.isEmpty() ? u".log"_s : CabrilloBandSuffix(band);
}

MailSubmission::MailSubmission(QString tempFolder) : m_tempFolder(std::move(tempFolder))
{
    if (m_tempFolder.isEmpty())
        m_tempFolder = QDir::tempPath();
}

MailSubmission::~MailSubmission()
{
    RemoveFiles();
}

QString MailSubmission::PageRefusal(const ExportContest& contest)
{
    const QString page = contest.rules->GetSubmissionPage();
    if (page.isEmpty())
        return {};
    // A mail to an address nobody reads would look sent: say where the log goes instead.
    return u"Este concurso no recibe las listas por correo electrónico.\rSúbalas en su página web:\r"_s + page
           + u"\r\rCree antes el fichero con \"Exportar listas en formato Cabrillo\"."_s;
}

QString MailSubmission::Refusal(const ExportContest& contest)
{
    if (QString refusal = PageRefusal(contest); !refusal.isEmpty())
        return refusal;
    if (contest.rules->GetSubmissionAddress().isEmpty())
        return u"No hay ninguna dirección de correo para este concurso/expedición"_s;
    if (contest.QsoCount() == 0)
        return u"¡No hay QSOs para enviar!"_s;
    if (contest.CategoryIndex() < 0)
        return u"¡Falta categoría!"_s;
    return {};
}

bool MailSubmission::Prepare(const ExportContest& contest, QString* error)
{
    RemoveFiles();
    const bool cabrillo = contest.rules->UsesCabrillo();
    const QString refusal = ExportTexts::Refusal(contest, cabrillo ? ExportFormat::Cabrillo : ExportFormat::Edi,
                                                 ExportTexts::MailRetry());
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    // A private folder: the shared temporary folder may hold files of other users under
    // the same names, and the attachments keep their designed names inside it.
    // Absolute, so no attachment path handed to the mail program can begin with "-".
    m_folder = std::make_unique<QTemporaryDir>(QDir(m_tempFolder).absoluteFilePath(u"tarvox-XXXXXX"_s));
    if (!m_folder->isValid()) {
        if (error)
            *error = u"No se ha podido crear una carpeta en %1:\r%2"_s.arg(QDir::toNativeSeparators(m_tempFolder),
                                                                          m_folder->errorString());
        m_folder.reset();
        return false;
    }
    const QString fileBase = ExportNames::FileBaseCall(contest.callsign);
    QStringList lines;
    auto write = [&](const QString& ending) {
        const QString path = m_folder->filePath(fileBase + ending);
        if (!TextFile::WriteLines(path, lines, error)) {
            RemoveFiles();
            return false;
        }
        m_message.attachments << path;
        return true;
    };

    for (const QString& band : ExportNames::PerBandOrder()) {
        if (cabrillo)
            BuildCabrilloLog(lines, contest, band);
        else
            BuildEdiLog(lines, contest, band);
        const int emptyLines = cabrillo ? CabrilloEmptyLogLines : EdiEmptyLogLines;
        if (lines.size() > emptyLines && !write(cabrillo ? MailCabrilloSuffix(band) : EdiBandSuffix(band)))
            return false;
    }
    if (cabrillo && m_message.attachments.isEmpty()) {
        BuildCabrilloLog(lines, contest, QString());
        if (lines.size() > CabrilloEmptyLogLines && !write(MailCabrilloSuffix(QString())))
            return false;
    }
    m_message.subject = contest.rules->GetMailSubject() + ExportNames::StationBaseCall(contest.callsign);
    m_message.address = contest.rules->GetSubmissionAddress();
    return true;
}

QString MailSubmission::ResultText() const
{
    QString text = u"Se han procesado los siguientes ficheros: \r"_s;
    for (const QString& path : m_message.attachments)
        text += u'\r' + QFileInfo(path).fileName();
    return text;
}

void MailSubmission::RemoveFiles()
{
    if (m_folder)
        m_folder->remove();
    m_folder.reset();
    m_message = MailMessage();
}
