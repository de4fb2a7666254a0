#include "log/cli/OpenedContestFile.h"

bool OpenedContestFile::Open(CliContext& context, const QString& path)
{
    catalogue.Build();
    countries.LoadCountryFile(ContestSession::CountryFilePath(context.programFolder), 0);
    session = std::make_unique<ContestSession>(catalogue, countries, context.programFolder);
    QString error;
    if (!session->Open(path, &error)) {
        context.err << error.replace(u'\r', u'\n') << '\n';
        return false;
    }
    return true;
}
