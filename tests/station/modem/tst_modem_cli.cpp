// tarvox-cli modem tx / rx: round trips through WAV files, and the answers to bad
// arguments and bad files.
#include "../../common/CliRun.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class TestModemCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transmitThenReceive_data();
    void transmitThenReceive();
    void refusals_data();
    void refusals();

private:
    static CliRun Run(const QStringList& args) { return RunCli(QStringList{u"modem"_qs} + args); }
    QTemporaryDir m_dir;
};

void TestModemCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestModemCli::transmitThenReceive_data()
{
    QTest::addColumn<QStringList>("txOptions");
    QTest::addColumn<QStringList>("rxOptions");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("rate");
    QTest::newRow("psk31 defaults") << QStringList{u"psk31"_qs} << QStringList{u"psk31"_qs}
                                    << u"CQ TEST EA4ZZZ 599 001"_qs << u"CQ TEST EA4ZZZ 599 001\n"_qs << 8000;
    QTest::newRow("psk31 Spanish letters at 44100 Hz")
        << QStringList{u"psk31"_qs, u"--rate"_qs, u"44100"_qs, u"--freq"_qs, u"1850"_qs}
        << QStringList{u"psk31"_qs, u"--freq"_qs, u"1840"_qs} << u"Año ñandú, ¿qué tal?"_qs
        << u"Año ñandú, ¿qué tal?\n"_qs << 44100;
    QTest::newRow("rtty defaults, lower case sent as capitals")
        << QStringList{u"rtty"_qs} << QStringList{u"rtty"_qs} << u"cq test ea4zzz 599 001"_qs
        << u"CQ TEST EA4ZZZ 599 001\n"_qs << 8000;
    QTest::newRow("rtty lsb 2125 Hz")
        << QStringList{u"rtty"_qs, u"--lsb"_qs, u"--freq"_qs, u"2125"_qs, u"--rate"_qs, u"48000"_qs}
        << QStringList{u"rtty"_qs, u"--lsb"_qs, u"--freq"_qs, u"2125"_qs} << u"TU 5NN 14"_qs << u"TU 5NN 14\n"_qs
        << 48000;
}

void TestModemCli::transmitThenReceive()
{
    QFETCH(QStringList, txOptions);
    QFETCH(QStringList, rxOptions);
    QFETCH(QString, text);
    QFETCH(QString, printed);
    QFETCH(int, rate);
    const QString wav = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u".wav");
    const CliRun tx = Run(QStringList{u"tx"_qs} + txOptions + QStringList{text, wav});
    QCOMPARE(tx.exitCode, 0);
    QVERIFY(tx.out.isEmpty());
    QFile file(wav);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(44);
    QCOMPARE(header.left(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 22), quint16(1));    // mono
    QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 24), quint32(rate));
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 34), quint16(16));
    const CliRun rx = Run(QStringList{u"rx"_qs} + rxOptions + QStringList{wav});
    QCOMPARE(rx.exitCode, 0);
    QCOMPARE(rx.out, printed);
}

void TestModemCli::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString bad = m_dir.filePath(u"bad.wav"_qs);
    {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF\x10\0\0\0WAVEfmt ", 16);
    }
    const QString out = m_dir.filePath(u"out.wav"_qs);
    QTest::newRow("nothing") << QStringList{} << 2 << u"Uso:"_qs;
    QTest::newRow("unknown direction") << QStringList{u"send"_qs, u"psk31"_qs} << 2 << u"Uso:"_qs;
    QTest::newRow("unknown mode") << QStringList{u"rx"_qs, u"olivia"_qs, bad} << 2 << u"Modo desconocido"_qs;
    QTest::newRow("frequency not a number") << QStringList{u"rx"_qs, u"psk31"_qs, u"--freq"_qs, u"abc"_qs, bad} << 2
                                            << u"Frecuencia no válida"_qs;
    QTest::newRow("frequency out of range") << QStringList{u"tx"_qs, u"rtty"_qs, u"--freq"_qs, u"5000"_qs, u"A"_qs, out}
                                            << 2 << u"Frecuencia no válida"_qs;
    QTest::newRow("frequency missing") << QStringList{u"rx"_qs, u"psk31"_qs, bad, u"--freq"_qs} << 2 << u"Falta el valor"_qs;
    QTest::newRow("rate out of range") << QStringList{u"tx"_qs, u"psk31"_qs, u"--rate"_qs, u"1000"_qs, u"A"_qs, out} << 2
                                       << u"muestreo no válida"_qs;
    QTest::newRow("rate not whole") << QStringList{u"tx"_qs, u"psk31"_qs, u"--rate"_qs, u"8000.5"_qs, u"A"_qs, out} << 2
                                    << u"muestreo no válida"_qs;
    QTest::newRow("unknown option") << QStringList{u"rx"_qs, u"psk31"_qs, u"--fast"_qs, bad} << 2 << u"Opción desconocida"_qs;
    QTest::newRow("tx without file") << QStringList{u"tx"_qs, u"psk31"_qs, u"TEXT"_qs} << 2 << u"Se necesitan"_qs;
    QTest::newRow("rx two files") << QStringList{u"rx"_qs, u"psk31"_qs, bad, bad} << 2 << u"Se necesita"_qs;
    QTest::newRow("broken header") << QStringList{u"rx"_qs, u"rtty"_qs, bad} << 1 << u"no es un WAV válido"_qs;
    QTest::newRow("missing file") << QStringList{u"rx"_qs, u"psk31"_qs, m_dir.filePath(u"none.wav"_qs)} << 1
                                  << u"no existe"_qs;
    QTest::newRow("unwritable output") << QStringList{u"tx"_qs, u"psk31"_qs, u"A"_qs, u"/nonexistent/dir/x.wav"_qs} << 1
                                       << u"x.wav"_qs;
}

void TestModemCli::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const CliRun result = Run(args);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
}

QTEST_APPLESS_MAIN(TestModemCli)
#include "tst_modem_cli.moc"
