/*
 * Settles the full path first and asks about replacing files afterwards. Choose chains the two
 * steps, ChooseName and then MayReplace, and an empty text stands for a cancel in either.
 */
#include "app/SaveFileChoice.h"

#include "app/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace SaveFileChoice {

QString FinalName(const QString& chosen, const QString& extension, Extension rule)
{
    // An empty name means cancelled and must stay empty. With no extension the ending would be a
    // lone dot.
    if (chosen.isEmpty() || extension.isEmpty())
        return chosen;
    // Only the last part of the path is tested: in "/logs.old/EA4ABC" the folder's dot does not
    // count, so the result is "/logs.old/EA4ABC.log".
    const QString fileName = QFileInfo(chosen).fileName();
    const QString ending = u'.' + extension;
    switch (rule) {
    case Extension::AddWhenMissing:
        return fileName.contains(u'.') ? chosen : chosen + ending;
    case Extension::Always:
        // "OLD.TVX2" already has the ending "tvx2" and is not doubled.
        return fileName.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
    }
    return chosen;
}

QString ChooseName(IDialogs& dialogs, const QString& title, const QString& folder, const QString& suggestedName,
                   const QStringList& filters, const QString& extension, Extension rule)
{
    const QString chosen = dialogs.SaveFileName(title, folder, suggestedName, filters);
    return chosen.isEmpty() ? QString() : FinalName(chosen, extension, rule);
}

bool MayReplace(IDialogs& dialogs, const QString& title, const QStringList& paths)
{
    QStringList existing;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // exists() follows links and answers false for a link whose target is gone; isSymLink()
        // makes such a name count as taken too.
        if (info.exists() || info.isSymLink())
            existing << QDir::toNativeSeparators(path);
    }
    if (existing.isEmpty())
        return true;
    const QString question = existing.size() == 1
                                 ? QStringLiteral("El fichero %1 ya existe.\r¿Desea reemplazarlo?").arg(existing.first())
                                 : QStringLiteral("Los ficheros\r%1\rya existen.\r¿Desea reemplazarlos?")
                                       .arg(existing.join(u'\r'));
    return dialogs.Question(title, question, IDialogs::Icon::Warning);
}

QString Choose(IDialogs& dialogs, const QString& title, const QString& folder, const QString& suggestedName,
               const QStringList& filters, const QString& extension, Extension rule)
{
    const QString path = ChooseName(dialogs, title, folder, suggestedName, filters, extension, rule);
    if (path.isEmpty() || !MayReplace(dialogs, title, {path}))
        return {};
    return path;
}

} // namespace SaveFileChoice
