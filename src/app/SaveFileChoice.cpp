#include "app/SaveFileChoice.h"

#include "app/Dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace SaveFileChoice {

QString FinalName(const QString& chosen, const QString& extension, Extension rule)
{
    if (chosen.isEmpty() || extension.isEmpty())
        return chosen;
    const QString fileName = QFileInfo(chosen).fileName();
    const QString ending = u'.' + extension;
    switch (rule) {
    case Extension::AddWhenMissing:
        return fileName.contains(u'.') ? chosen : chosen + ending;
    case Extension::Always:
        return fileName.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
    }
    return chosen;
}

QString Choose(IDialogs& dialogs, const QString& title, const QString& folder, const QString& suggestedName,
               const QStringList& filters, const QString& extension, Extension rule)
{
    const QString chosen = dialogs.SaveFileName(title, folder, suggestedName, filters);
    if (chosen.isEmpty())
        return {};
    const QString path = FinalName(chosen, extension, rule);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        if (!dialogs.Question(title,
                              QStringLiteral("El fichero %1 ya existe.\r¿Desea reemplazarlo?")
                                  .arg(QDir::toNativeSeparators(path)),
                              IDialogs::Icon::Warning))
            return {};
    }
    return path;
}

} // namespace SaveFileChoice
