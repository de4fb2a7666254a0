// Seeded random mutation of the three readers' inputs: any bytes must load or be refused
// without a crash or a hang. TARVOX_FUZZ_ITERATIONS raises the count for long runs by
// hand (the suite runs a short pass); TARVOX_FUZZ_SEED picks another sequence.
#include "app/TextFile.h"
#include "refdata/DXCC.h"
#include "refdata/Locator.h"
#include "refdata/MastCall.h"
#include "refdata/MasterFileWriter.h"
#include "refdata/ProvinceRaster.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int Iterations()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TARVOX_FUZZ_ITERATIONS", &ok);
    return ok && n > 0 ? n : 1500;
}

quint32 Seed()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TARVOX_FUZZ_SEED", &ok);
    return ok ? static_cast<quint32>(n) : 20261215u;
}

// Characters that matter to the readers, and any byte at all.
char RandomByte(QRandomGenerator& random)
{
    static const char interesting[] = "=/:;,()[]<>{}~#* \t\r\n0123456789AEKPMQRBWZaez?_-\"";
    if (random.bounded(3) == 0)
        return static_cast<char>(random.bounded(256));
    return interesting[random.bounded(int(sizeof(interesting) - 1))];
}

QByteArray Mutate(QByteArray bytes, QRandomGenerator& random)
{
    const int edits = 1 + random.bounded(8);
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = bytes.isEmpty() ? 0 : random.bounded(bytes.size());
        switch (random.bounded(5)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = RandomByte(random);
            break;
        case 1:
            bytes.insert(at, RandomByte(random));
            break;
        case 2:
            bytes.remove(at, 1 + random.bounded(16));
            break;
        case 3: { // repeat a slice
            const qsizetype length = random.bounded(64);
            bytes.insert(at, bytes.mid(at, length));
            break;
        }
        default:
            if (!bytes.isEmpty())
                bytes.truncate(random.bounded(bytes.size()));
            break;
        }
    }
    return bytes;
}

QString RandomText(QRandomGenerator& random, int maxLength)
{
    QByteArray bytes;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        bytes.append(RandomByte(random));
    return TextFile::DecodeText(bytes);
}

const QStringList Calls{u"EA8ABC"_s, u"EA4ABC/P"_s, u"W1ABC/4"_s, u"K6ABC"_s, u"R0ABC"_s, u"EF6"_s,
                        u"EA8/EA4ABC/P"_s, u"4U1VIC"_s, u"/"_s, u""_s, u"P/"_s, u"A/"_s};

} // namespace

class TestRefDataFuzz : public QObject
{
    Q_OBJECT

private slots:
    void foundSeeds_data();
    void foundSeeds();
    void countryFile();
    void masterFile();
    void locatorFields();
};

void TestRefDataFuzz::foundSeeds_data()
{
    QTest::addColumn<QByteArray>("countryFile");
    QTest::addColumn<QString>("call");
    // Degenerate inputs kept as fixed cases; seeds that a long run finds go here too.
    QTest::newRow("group closed by its own colon") << QByteArray("X: 1: 2: EU: 0: 0: 0: X:\r\n#:;\r\n") << u"X1"_s;
    QTest::newRow("bare overrides") << QByteArray("X: 1: 2: EU: 0: 0: 0: X:\r\n ()[],=()<>{}~~;\r\n") << u"X"_s;
    QTest::newRow("lone group mark") << QByteArray("#") << u"EA4ABC"_s;
    QTest::newRow("only separators") << QByteArray("::::::::\r\n ,,,;") << u"P/A/P"_s;
}

void TestRefDataFuzz::foundSeeds()
{
    QFETCH(QByteArray, countryFile);
    QFETCH(QString, call);
    TDXCC dxcc;
    dxcc.LoadCountryLines(TextFile::DecodeLines(countryFile), 1);
    dxcc.LookupCall(call);
    QStringList prefixes;
    dxcc.GetEntityPrefixes(prefixes);
}

void TestRefDataFuzz::countryFile()
{
    QByteArray seed;
    QVERIFY(TextFile::ReadBytes(QStringLiteral(TARVOX_TEST_DATA "/refdata/old_layout_cty.dat"), seed));
    QByteArray today;
    QVERIFY(TextFile::ReadBytes(QStringLiteral(TARVOX_SOURCE_DIR "/data/wl_cty.dat"), today));
    // A slice of today's file keeps each round short.
    seed += today.left(6000);
    QRandomGenerator random(Seed());
    TDXCC dxcc;
    for (int i = 0; i < Iterations(); ++i) {
        dxcc.LoadCountryLines(TextFile::DecodeLines(Mutate(seed, random)), random.bounded(2));
        for (const QString& call : Calls)
            dxcc.LookupCall(call);
        for (int k = 0; k < 8; ++k)
            dxcc.LookupCall(RandomText(random, 14));
    }
}

void TestRefDataFuzz::masterFile()
{
    const QByteArray seed = MasterFileWriter::Build(
        {u"EA4ABC"_s, u"EA8/EA4ABC"_s, u"4U1UN"_s, u"W1AW"_s, u"EA4 ABC"_s, u"//"_s, u"ZZ9ZZ"_s});
    QRandomGenerator random(Seed());
    TMasterCallDB master;
    int accepted = 0;
    for (int i = 0; i < Iterations(); ++i) {
        QByteArray bytes = seed;
        // Mutate the call data most of the time, the table now and then.
        if (random.bounded(4) == 0) {
            bytes = Mutate(bytes, random);
        } else {
            QByteArray data = Mutate(bytes.mid(TMasterCallDB::TableBytes), random);
            data.resize(bytes.size() - TMasterCallDB::TableBytes);
            bytes = bytes.left(TMasterCallDB::TableBytes) + data;
        }
        if (master.LoadMasterBytes(bytes))
            ++accepted;
        for (int k = 0; k < 8; ++k)
            master.SearchPartial(RandomText(random, 6));
        master.SearchPartial(u"EA"_s);
    }
    QVERIFY(accepted > 0);

    QStringList lines;
    for (int k = 0; k < 200; ++k)
        lines.append(RandomText(random, 12));
    const QByteArray built = MasterFileWriter::Build(MasterFileWriter::CallsFromList(lines));
    QVERIFY(master.LoadMasterBytes(built));
}

void TestRefDataFuzz::locatorFields()
{
    QRandomGenerator random(Seed());
    const ProvinceRaster raster;
    for (int i = 0; i < Iterations() * 20; ++i) {
        QString text = RandomText(random, 8);
        if (random.bounded(2) == 0) {
            // Near-valid locators reach the arithmetic and the raster edges.
            text = QString(QChar(u'A' + random.bounded(20))) + QChar(u'A' + random.bounded(20))
                   + QChar(u'0' + random.bounded(11)) + QChar(u'0' + random.bounded(11))
                   + QChar(u'A' + random.bounded(26)) + QChar(u'A' + random.bounded(26));
        }
        const ProvinceRaster::Search search = raster.Lookup(text);
        QVERIFY(!search.provinces.isEmpty());
        if (Locator::IsValidLocator(text)) {
            QVERIFY(Locator::LocatorDistance(text, u"IN80EK"_s) >= 0);
            const int bearing = Locator::LocatorBearing(u"IN80EK"_s, text);
            QVERIFY(bearing >= 0 && bearing < 360);
            QCOMPARE(Locator::LatLongToLocator(Locator::LocatorLatitude(text), Locator::LocatorLongitude(text)), text);
        }
    }
}

QTEST_APPLESS_MAIN(TestRefDataFuzz)
#include "tst_refdata_fuzz.moc"
