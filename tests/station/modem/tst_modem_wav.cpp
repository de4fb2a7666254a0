// WAV files in and out of the modem, and the headers it must refuse without harm.
#include "station/modem/WavFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class TestModemWav : public QObject
{
    Q_OBJECT

private slots:
    void writeThenRead();
    void acceptedLayouts_data();
    void acceptedLayouts();
    void refusedHeaders_data();
    void refusedHeaders();
    void missingFileNamesIt();
};

namespace {

QByteArray U16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray U32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray Format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    return "fmt " + U32(16) + U16(tag) + U16(channels) + U32(rate) + U32(rate * channels * bits / 8)
           + U16(quint16(channels * bits / 8)) + U16(bits);
}

QByteArray Riff(const QByteArray& chunks)
{
    return "RIFF" + U32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray Data(const QByteArray& samples, quint32 declared = 0)
{
    return "data" + U32(declared ? declared : quint32(samples.size())) + samples;
}

// Three samples: 0, +half, -full scale.
const QByteArray ThreeMono = U16(0) + U16(16384) + U16(0x8000);

} // namespace

void TestModemWav::writeThenRead()
{
    QTemporaryDir dir;
    WavFile out;
    out.sampleRate = 11025;
    out.samples = {0.0f, 0.5f, -0.25f, 1.5f, -2.0f};
    const QString path = dir.filePath(u"a.wav"_qs);
    QString error;
    QVERIFY2(out.Write(path, &error), qPrintable(error));
    WavFile in;
    QVERIFY2(in.Read(path, &error), qPrintable(error));
    QCOMPARE(in.sampleRate, 11025);
    QCOMPARE(int(in.samples.size()), 5);
    QCOMPARE(in.samples[1], 0.5f);
    QCOMPARE(in.samples[2], -0.25f);
    QVERIFY(in.samples[3] > 0.999f);   // clipped, not wrapped
    QCOMPARE(in.samples[4], -1.0f);
}

void TestModemWav::acceptedLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("count");
    QTest::newRow("plain mono") << Riff(Format(1, 1, 8000, 16) + Data(ThreeMono)) << 8000 << 3;
    QTest::newRow("stereo uses the left channel")
        << Riff(Format(1, 2, 48000, 16) + Data(U16(0) + U16(7) + U16(16384) + U16(7) + U16(0x8000) + U16(7)))
        << 48000 << 3;
    QTest::newRow("extra chunk with odd size")
        << Riff(Format(1, 1, 44100, 16) + "LIST" + U32(3) + "abc" + '\0' + Data(ThreeMono)) << 44100 << 3;
    QTest::newRow("data size beyond the file") << Riff(Format(1, 1, 8000, 16) + Data(ThreeMono, 0xFFFFFFFF)) << 8000 << 3;
    QByteArray extensible = "fmt " + U32(40) + U16(0xFFFE) + U16(1) + U32(22050) + U32(44100) + U16(2) + U16(16)
                            + U16(22) + U16(16) + U32(4) + U16(1) + QByteArray(14, '\x11');
    QTest::newRow("extensible PCM") << Riff(extensible + Data(ThreeMono)) << 22050 << 3;
    QTest::newRow("odd trailing byte") << Riff(Format(1, 1, 8000, 16) + Data(ThreeMono + 'x')) << 8000 << 3;
}

void TestModemWav::acceptedLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rate);
    QFETCH(int, count);
    WavFile wav;
    QString reason;
    QVERIFY2(wav.Parse(bytes, &reason), qPrintable(reason));
    QCOMPARE(wav.sampleRate, rate);
    QCOMPARE(int(wav.samples.size()), count);
    QCOMPARE(wav.samples[1], 0.5f);
    QCOMPARE(wav.samples[2], -1.0f);
}

void TestModemWav::refusedHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << u"no es un fichero WAV"_qs;
    QTest::newRow("text file") << QByteArray("CQ TEST EA4ZZZ\r\n") << u"no es un fichero WAV"_qs;
    QTest::newRow("RIFF but not WAVE") << QByteArray("RIFF\x04\0\0\0AVI ", 12) << u"no es un fichero WAV"_qs;
    QTest::newRow("no chunks") << Riff(QByteArray()) << u"falta el bloque de formato"_qs;
    QTest::newRow("format cut short") << Riff("fmt " + U32(16) + U16(1)) << u"incompleto"_qs;
    QTest::newRow("8-bit") << Riff(Format(1, 1, 8000, 8) + Data("abc")) << u"PCM de 16 bits"_qs;
    QTest::newRow("float") << Riff(Format(3, 1, 8000, 32) + Data(QByteArray(8, '\0'))) << u"PCM de 16 bits"_qs;
    QTest::newRow("no channels") << Riff(Format(1, 0, 8000, 16) + Data(ThreeMono)) << u"canales"_qs;
    QTest::newRow("rate zero") << Riff(Format(1, 1, 0, 16) + Data(ThreeMono)) << u"frecuencia de muestreo"_qs;
    QTest::newRow("rate absurd") << Riff(Format(1, 1, 4000000, 16) + Data(ThreeMono)) << u"frecuencia de muestreo"_qs;
    QTest::newRow("data before format") << Riff(Data(ThreeMono) + Format(1, 1, 8000, 16)) << u"antes"_qs;
    QTest::newRow("no data") << Riff(Format(1, 1, 8000, 16)) << u"falta el bloque de datos"_qs;
    QTest::newRow("huge chunk size") << Riff("junk" + U32(0xFFFFFFF0) + "xx") << u"falta el bloque de formato"_qs;
}

void TestModemWav::refusedHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    WavFile wav;
    QString text;
    QVERIFY(!wav.Parse(bytes, &text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QVERIFY(wav.samples.empty());
}

void TestModemWav::missingFileNamesIt()
{
    WavFile wav;
    QString error;
    QVERIFY(!wav.Read(u"/nonexistent/folder/x.wav"_qs, &error));
    QVERIFY2(error.contains(u"x.wav"_qs), qPrintable(error));
}

QTEST_APPLESS_MAIN(TestModemWav)
#include "tst_modem_wav.moc"
