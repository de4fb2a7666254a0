#pragma once

#include "app/cli/CliCommand.h"
#include "log/ContestSession.h"
#include "refdata/DXCC.h"
#include "rules/ContestCatalogue.h"

#include <memory>

// A contest file opened for a subcommand as a freshly started program opens it: a new
// catalogue, the country file read without starred entities, then the session's open.
struct OpenedContestFile
{
    TContestCatalogue catalogue;
    TDXCC countries;
    std::unique_ptr<ContestSession> session;

    // Prints the reason on the context's error stream and returns false when the file
    // cannot be opened.
    bool Open(CliContext& context, const QString& path);
};
