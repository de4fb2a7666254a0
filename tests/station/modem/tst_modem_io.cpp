// The sound-card side of the modem without a sound card: PTT port names, refusals,
// and a modem switched on where there is no card.
#include "station/modem/ModemSoundCard.h"
#include "station/modem/PttLine.h"
#include "station/modem/SoundCardModem.h"

#include <QSignalSpy>
#include <QTest>

class TestModemIo : public QObject
{
    Q_OBJECT

private slots:
    void pttDevices_data();
    void pttDevices();
    void pttRefusals_data();
    void pttRefusals();
    void noneNeedsNoPort();
    void modemWithoutCardCarriesOn();
};

void TestModemIo::pttDevices_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("device");
    QTest::newRow("COM1") << u"COM1"_qs << QString() << u"/dev/ttyS0"_qs;
    QTest::newRow("COM8") << u"COM8"_qs << QString() << u"/dev/ttyS7"_qs;
    QTest::newRow("named by the variable") << u"COM3"_qs << u"/dev/ttyUSB0"_qs << u"/dev/ttyUSB0"_qs;
    QTest::newRow("COM9 is none of ours") << u"COM9"_qs << QString() << QString();
    QTest::newRow("lower case") << u"com1"_qs << QString() << QString();
    QTest::newRow("NONE") << u"NONE"_qs << QString() << QString();
}

void TestModemIo::pttDevices()
{
    QFETCH(QString, port);
    QFETCH(QString, variable);
    QFETCH(QString, device);
    const QByteArray name = "TARVOX_" + port.toLatin1();
    if (!variable.isEmpty())
        qputenv(name.constData(), variable.toLocal8Bit());
    QCOMPARE(PttLine::DeviceFor(port), device);
    qunsetenv(name.constData());
}

void TestModemIo::pttRefusals_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown name") << u"LPT1"_qs << u"Puerto de PTT desconocido: LPT1"_qs;
    QTest::newRow("missing device") << u"COM2"_qs << u"No se puede abrir el puerto COM2"_qs;
}

void TestModemIo::pttRefusals()
{
    QFETCH(QString, port);
    QFETCH(QString, message);
    qputenv("TARVOX_COM2", "/nonexistent/ttyX");
    PttLine line;
    QString error;
    QVERIFY(!line.Configure(port, PttLine::Rts, &error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    line.SetKeyed(true);   // without a port: harmless
    qunsetenv("TARVOX_COM2");
}

void TestModemIo::noneNeedsNoPort()
{
    PttLine line;
    QString error;
    QVERIFY(line.Configure(u"NONE"_qs, PttLine::Dtr, &error));
    QVERIFY(error.isEmpty());
    line.SetKeyed(true);
    QVERIFY(line.Keyed());
}

void TestModemIo::modemWithoutCardCarriesOn()
{
    SoundCardModem modem;
    modem.SetPttPort(u"COM5"_qs);
    qputenv("TARVOX_COM5", "/nonexistent/ttyY");
    modem.SetPttPort(u"NONE"_qs);
    ModemSoundCard card(&modem);
    QSignalSpy errors(&card, &ModemSoundCard::ErrorOccurred);
    modem.SetPttPort(u"COM5"_qs);
    QCOMPARE(errors.count(), 1);
    modem.SetActive(true);
    connect(&modem, &SoundCardModem::TxCharRequested, [&](int*) { modem.SetRequestReceive(true); });
    modem.SetTransmit(true);
    QTest::qWait(100);
    modem.SetActive(false);
    QVERIFY(!modem.Transmitting());
    qunsetenv("TARVOX_COM5");
}

QTEST_GUILESS_MAIN(TestModemIo)
#include "tst_modem_io.moc"
