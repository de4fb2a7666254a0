#include "app/Clock.h"
#include "app/HandOverClient.h"
#include "app/HandOverServer.h"
#include "app/MainWindow.h"
#include "station/KeyLine.h"
#include "app/ProgramFolder.h"
#include "app/QtDialogs.h"
#include "app/StartArguments.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvox"));
    // Lets the desktop match the window to the installed menu entry (icon, name). No
    // display name: captions are exactly the program's own.
    QGuiApplication::setDesktopFileName(QStringLiteral("es.tarvox.Tarvox"));
    // Numbers are always written with "." whatever the regional settings.
    QLocale::setDefault(QLocale::c());

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Sans Serif"));
    font.setPointSize(8);
    QApplication::setFont(font);

    QtDialogs dialogs;
    const StartArguments arguments = StartArguments::Parse(QApplication::arguments(), QDir::currentPath());
    QString error = arguments.error;
    const QString folder = error.isEmpty()
                               ? ProgramFolder::Resolve(arguments.folder, QApplication::applicationDirPath(), &error)
                               : QString();
    if (folder.isEmpty()) {
        static_cast<IDialogs&>(dialogs).Message(error, IDialogs::Icon::Error);
        return 1;
    }

    // A copy already running on this folder opens the file itself; this one ends
    // without touching anything in the folder.
    const QString socketPath = HandOverServer::SocketPath(folder);
    if (!arguments.contestFile.isEmpty() && HandOverClient::Send(socketPath, arguments.contestFile))
        return 0;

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
    HandOverServer handOver;
    QObject::connect(&handOver, &HandOverServer::FileHandedOver, &window, &MainWindow::OpenContestFile);
    handOver.Listen(socketPath);
    window.show();
    if (!arguments.contestFile.isEmpty())
        window.OpenContestFile(arguments.contestFile);
    return QApplication::exec();
}
