#include "app/Clock.h"
#include "app/MainWindow.h"
#include "station/KeyLine.h"
#include "app/ProgramFolder.h"
#include "app/QtDialogs.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvox"));
    // Numbers are always written with "." whatever the regional settings.
    QLocale::setDefault(QLocale::c());

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setPointSize(8);
    QApplication::setFont(font);

    QStringList args = QApplication::arguments();
    bool missingDir = false;
    const QString explicitFolder = ProgramFolder::TakeDirOption(args, &missingDir);
    QtDialogs dialogs;
    QString error;
    const QString folder = missingDir ? QString()
                                      : ProgramFolder::Resolve(explicitFolder, QApplication::applicationDirPath(), &error);
    if (folder.isEmpty()) {
        static_cast<IDialogs&>(dialogs).Message(missingDir ? QStringLiteral("Falta la carpeta tras --dir") : error, IDialogs::Icon::Error);
        return 1;
    }

    SystemClock clock;
    // A crash must not leave the transmitter keyed.
    InstallKeyLineEmergencyRelease();
    MainWindowContext context;
    context.programFolder = folder;
    context.dialogs = &dialogs;
    context.clock = &clock;
    MainWindow window(context);
    dialogs.SetParent(&window);
    if (!window.Start())
        return 0;
    window.show();
    return QApplication::exec();
}
