#include "log/ContestFileOpener.h"

#include "app/Dialogs.h"
#include "app/SaveFileChoice.h"
#include "app/TextFile.h"
#include "log/ContestFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString& Title()
{
    static const QString title = QStringLiteral("Abrir concurso");
    return title;
}

bool SameBytes(const QString& path, const QByteArray& bytes)
{
    QByteArray existing;
    return TextFile::ReadBytes(path, existing) && existing == bytes;
}

} // namespace

ContestFileOpener::ContestFileOpener(IDialogs& dialogs, QString programFolder, Hooks hooks)
    : m_dialogs(dialogs), m_folder(std::move(programFolder)), m_hooks(std::move(hooks))
{
}

bool ContestFileOpener::IsInFolder(const QString& path, const QString& programFolder)
{
    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    return !folder.isEmpty() && QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == folder;
}

QString ContestFileOpener::CopyName(const QString& path, const QString& programFolder)
{
    const QString name = SaveFileChoice::FinalName(QFileInfo(path).fileName(), QStringLiteral("tvx2"),
                                                   SaveFileChoice::Extension::Always);
    const QString stem = name.chopped(5); // without ".tvx2"
    QString candidate = name;
    for (int n = 2; QFileInfo::exists(programFolder + candidate); ++n)
        candidate = stem + u'-' + QString::number(n) + QStringLiteral(".tvx2");
    return candidate;
}

bool ContestFileOpener::Open(const QString& path)
{
    // Checked before anything is asked or closed: a file that cannot be opened must not
    // cost the operator the contest they are working.
    QByteArray bytes;
    QString error;
    ContestFileData data;
    if (!ContestFile::Read(path, data, &error) || !TextFile::ReadBytes(path, bytes, &error)) {
        m_dialogs.Message(error, IDialogs::Icon::Error);
        return false;
    }
    if (!m_hooks.knownContest(data.contestId)) {
        m_dialogs.Message(QStringLiteral("Concurso desconocido"), IDialogs::Icon::Error);
        return false;
    }

    QString target = path;
    bool copy = false;
    if (!IsInFolder(path, m_folder)) {
        const QString sameName = m_folder + QFileInfo(path).fileName();
        if (sameName.endsWith(u".tvx2") && SameBytes(sameName, bytes)) {
            target = sameName;
        } else {
            target = m_folder + CopyName(path, m_folder);
            copy = true;
        }
    }

    const QString open = m_hooks.openPath();
    if (!open.isEmpty() && QFileInfo(open).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;

    if (copy
        && !m_dialogs.Question(Title(),
                               QStringLiteral("El fichero %1\rno está en la carpeta del programa (%2).\r\rTarvox "
                                              "trabaja los concursos en su carpeta, donde están la lista master y "
                                              "el fichero de países.\r¿Desea copiarlo allí como %3 y abrir la "
                                              "copia? El fichero original no se modificará.")
                                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(m_folder),
                                        QFileInfo(target).fileName()),
                               IDialogs::Icon::Question))
        return false;
    if (!open.isEmpty()
        && !m_dialogs.Question(Title(),
                               QStringLiteral("Está abierto el concurso %1.\r\r¿Desea cerrarlo (se guardará) y "
                                              "abrir %2?")
                                   .arg(QFileInfo(open).fileName(), QFileInfo(target).fileName()),
                               IDialogs::Icon::Question))
        return false;

    if (copy && !TextFile::WriteBytes(target, bytes, &error)) {
        m_dialogs.Message(error, IDialogs::Icon::Error);
        return false;
    }
    if (m_hooks.openFile(target))
        return true;
    // A copy that was refused (e.g. an unknown contest) would only clutter the list.
    if (copy) {
        QFile::remove(target);
        m_hooks.refreshList();
    }
    return false;
}
