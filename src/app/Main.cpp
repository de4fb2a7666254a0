#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvox"));
    QLabel label(QStringLiteral("Tarvox"));
    label.show();
    return app.exec();
}
