#pragma once

#include <QString>
#include <QStringList>

// What the program was started with: tarvox [--dir DIR] [FILE.tvx2].
struct StartArguments
{
    QString folder;      // the --dir value as given; empty when absent
    QString contestFile; // absolute path of the contest file to open; empty when none
    QString error;       // a Spanish message when the arguments cannot be used

    // args as QCoreApplication::arguments() gives them (program name first). A relative
    // file name is made absolute against workingFolder, so the path still means the same
    // file when it is handed to a copy that runs in another folder. "--" ends the
    // options: "tarvox -- -x.tvx2" opens the file "-x.tvx2".
    static StartArguments Parse(QStringList args, const QString& workingFolder);

    static QString Usage(); // "Uso: tarvox [--dir CARPETA] [FICHERO.tvx2]"
};
