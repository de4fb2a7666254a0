/*
 * Runs the rig command of the command-line program and checks its exit code and both output
 * streams. The status test tunes a rigctld daemon, then asks for its state by address, through a
 * settings file, and once more after the daemon is gone. The refusals are a data table fed to one
 * check.
 */
#include "../common/CliRun.h"
#include "../common/RigDaemon.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRigCommand : public QObject
{
    Q_OBJECT

private slots:
    void StatusOfRigctld();
    void Refusals_data();
    void Refusals();
};

void TestRigCommand::StatusOfRigctld()
{
    // QSKIP leaves this function alone, so the refusals still run where rigctld is missing.
    if (!RigDaemon::Available())
        QSKIP("rigctld (libhamlib-utils) is not installed");
    RigDaemon daemon;
    QVERIFY(daemon.Start());
    QVERIFY(daemon.Tune(14025300));
    QVERIFY(daemon.SetMode(u"USB"_s));
    const CliRun run = RunCli({u"rig"_s, u"--rigctld"_s, daemon.Address(), u"status"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, u"Frecuencia: 14025300 Hz (14025,30 kHz)\nModo: USB\nBanda: 20m\n"_s);

    // Without options: the rig of the settings file in --dir.
    QTemporaryDir dir;
    QStringList lines(22, u"0"_s);
    lines[0] = u"EA4ZZZ"_s;
    lines << u"V 2.7"_s << u"Cabrillo 2.0"_s << u"ADIF clásico"_s << u"2"_s << u"1"_s << QString() << u"9600"_s
          << daemon.Address();
    QFile ini(dir.filePath(u"tarvox.ini"_s));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(lines.join(u"\r\n"_s).toLatin1() + "\r\n");
    ini.close();
    const CliRun fromFile = RunCli({u"--dir"_s, dir.path(), u"rig"_s, u"status"_s});
    QCOMPARE(fromFile.exitCode, 0);
    QVERIFY2(fromFile.out.startsWith(u"Frecuencia: 14025300 Hz"_s), qPrintable(fromFile.out + fromFile.err));

    daemon.Kill();
    const CliRun dead = RunCli({u"rig"_s, u"--rigctld"_s, daemon.Address(), u"status"_s});
    QCOMPARE(dead.exitCode, 1);
    QVERIFY2(dead.err.startsWith(u"No se puede conectar con el equipo (rigctld en %1)"_s.arg(daemon.Address())),
             qPrintable(dead.err));
}

void TestRigCommand::Refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // Only the start of stderr is matched. Exit code 2 goes with the usage text, 1 with a
    // well-formed command line whose values are refused.
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList{u"rig"_s, u"--rigctld"_s, u"localhost:4532"_s} << 2 << u"Uso:"_s;
    QTest::newRow("unknown command") << QStringList{u"rig"_s, u"tune"_s} << 2 << u"Uso:"_s;
    QTest::newRow("unknown option") << QStringList{u"rig"_s, u"--baud"_s, u"9600"_s, u"status"_s} << 2 << u"Uso:"_s;
    QTest::newRow("address without port")
        << QStringList{u"rig"_s, u"--rigctld"_s, u"localhost"_s, u"status"_s} << 1 << u"La dirección de rigctld"_s;
    // 70000 is above 65535, the highest TCP port.
    QTest::newRow("port out of range")
        << QStringList{u"rig"_s, u"--rigctld"_s, u"localhost:70000"_s, u"status"_s} << 1
        << u"La dirección de rigctld"_s;
    // /dev/null fills the port, which leaves the model as the reason to refuse.
    QTest::newRow("model not a number")
        << QStringList{u"rig"_s, u"--rig"_s, u"IC7300"_s, u"--port"_s, u"/dev/null"_s, u"status"_s} << 1
        << u"El modelo de equipo debe ser un número"_s;
    QTest::newRow("model without port")
        << QStringList{u"rig"_s, u"--rig"_s, u"3073"_s, u"status"_s} << 1 << u"Indique el puerto serie"_s;
    QTest::newRow("model Hamlib lacks")
        << QStringList{u"rig"_s, u"--rig"_s, u"999999"_s, u"--port"_s, u"/dev/null"_s, u"status"_s} << 1
        << u"Hamlib no conoce el modelo de equipo 999999"_s;
}

void TestRigCommand::Refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const CliRun run = RunCli(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestRigCommand)
#include "tst_rigcommand.moc"
