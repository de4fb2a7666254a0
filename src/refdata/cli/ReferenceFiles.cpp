#include "refdata/cli/ReferenceFiles.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ReferenceFiles {
namespace {

const QString EmbeddedPrefix = u":/embedded/"_s;

} // namespace

QString CountryFile(const QString& programFolder)
{
    if (!programFolder.isEmpty()) {
        const QString path = programFolder + u"wl_cty.dat"_s;
        if (QFileInfo(path).isFile())
            return path;
    }
    return EmbeddedPrefix + u"wl_cty.dat"_s;
}

QString MasterFile(const QString& programFolder, const QString& explicitFile)
{
    if (!explicitFile.isEmpty())
        return explicitFile;
    if (!programFolder.isEmpty()) {
        const QStringList names = QDir(programFolder).entryList({u"*.dta"_s}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        if (!names.isEmpty())
            return programFolder + names.first();
    }
    return EmbeddedPrefix + u"eacalls.dta"_s;
}

bool IsEmbedded(const QString& path)
{
    return path.startsWith(EmbeddedPrefix);
}

QString MissingEmbeddedMessage(const QString& path)
{
    return u"Esta versión del programa no lleva incorporado el fichero %1"_s.arg(path.mid(EmbeddedPrefix.size()));
}

} // namespace ReferenceFiles
