// Seeded random mutation of contest files: whatever the bytes, opening either gives a
// log or a Spanish message, never a crash; and a log that opened is written back so
// that it opens again as the same log. A control byte inside a line makes the file
// "not text" (the writer could not keep it), and a file an editor saved again as UTF-8
// must open as the same log as the Windows-1252 original. TARVOX_FUZZ_ITERATIONS and TARVOX_FUZZ_SEED
// allow longer or other runs by hand.
#include "app/TextFile.h"
#include "log/ContestSession.h"
#include "refdata/DXCC.h"
#include "rules/ContestCatalogue.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int Iterations()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TARVOX_FUZZ_ITERATIONS", &ok);
    return ok && n > 0 ? n : 600;
}

quint32 Seed()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TARVOX_FUZZ_SEED", &ok);
    return ok ? static_cast<quint32>(n) : 20261215u;
}

// Any byte but a line end: the file keeps its shape and the values get the damage.
char ValueByte(QRandomGenerator& random)
{
    static const char interesting[] = "=-/ 0123456789ACEKMQWXZ?.";
    for (;;) {
        const char c = random.bounded(3) == 0 ? static_cast<char>(random.bounded(256))
                                              : interesting[random.bounded(int(sizeof(interesting) - 1))];
        if (c != '\r' && c != '\n')
            return c;
    }
}

QByteArray Mutate(QByteArray bytes, QRandomGenerator& random)
{
    const int edits = 1 + random.bounded(6);
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = bytes.isEmpty() ? 0 : random.bounded(bytes.size());
        const bool lineEnd = at < bytes.size() && (bytes.at(at) == '\r' || bytes.at(at) == '\n');
        switch (random.bounded(10)) {
        case 0: // the shape of the file
            bytes.insert(at, random.bounded(2) ? "\r\n" : (random.bounded(2) ? "\n" : "\r"));
            break;
        case 1:
            bytes.remove(at, 1 + random.bounded(12));
            break;
        case 2:
            bytes.insert(at, bytes.mid(at, random.bounded(80)));
            break;
        case 3:
            if (!bytes.isEmpty() && random.bounded(4) == 0)
                bytes.truncate(random.bounded(bytes.size()));
            break;
        case 4:
        case 5:
        case 6: // a value
            if (!lineEnd)
                bytes.insert(at, ValueByte(random));
            break;
        case 7:
            if (!lineEnd && at < bytes.size())
                bytes.remove(at, 1);
            break;
        default:
            if (!lineEnd && at < bytes.size())
                bytes[at] = ValueByte(random);
            break;
        }
    }
    return bytes;
}

// The same file saved again by an editor as UTF-8, with or without the byte-order mark.
QByteArray AsUtf8(const QByteArray& bytes, QRandomGenerator& random)
{
    QByteArray utf8 = TextFile::DecodeText(bytes).toUtf8();
    if (random.bounded(2) == 0)
        utf8.prepend("\xef\xbb\xbf");
    return utf8;
}

QList<QsoValues> LogOf(const ContestSession& session)
{
    QList<QsoValues> qsos;
    const LogGrid& grid = session.Log().Grid();
    for (int row = 1; row <= grid.QsoCount(); ++row)
        qsos << grid.Values(row);
    return qsos;
}

struct SeedLog
{
    const char* contest;
    const char* station;
    QList<QsoValues> qsos;
};

} // namespace

class TestContestFileFuzz : public QObject
{
    Q_OBJECT

private slots:
    void MutatedFilesOpenOrAreRefused();
};

void TestContestFileFuzz::MutatedFilesOpenOrAreRefused()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TContestCatalogue catalogue;
    catalogue.Build();
    TDXCC countries;

    const QList<SeedLog> seeds{
        {"CQ-WW-CW", "14",
         {{u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0600"_s, u"K1ABC"_s, u"14"_s, {}, u"5"_s, {}},
          {u"40m"_s, u"CW"_s, u"2026-12-15"_s, u"0601"_s, u"EA8AK"_s, u"14"_s, {}, u"33"_s, {}},
          {u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0602"_s, u"K1ABC"_s, u"14"_s, {}, u"5"_s, {}}}},
        {"Nacional de V-U-SHF", "IN80EK",
         {{u"144"_s, u"SSB"_s, u"2026-12-15"_s, u"0800"_s, u"EA1ABC"_s, u"59001"_s, u"IN80EK"_s, u"59012"_s,
           u"IN73DM"_s},
          {u"432"_s, u"CW"_s, u"2026-12-15"_s, u"0810"_s, u"EA3QQ"_s, u"59902"_s, u"IN80EK"_s, u"599"_s, u"X"_s}}},
        {"DME", "28079",
         {{u"40m"_s, u"SSB"_s, u"2026-12-15"_s, u"0900"_s, u"EA4ABC"_s, u"28079"_s, {}, u"7"_s, {}},
          {u"20m"_s, u"CW"_s, u"2026-12-15"_s, u"0901"_s, u"EA7XYZ/P"_s, u"28079"_s, {}, u"41091"_s, {}}}},
    };
    QList<QByteArray> originals;
    for (const SeedLog& seed : seeds) {
        TConcurso* rules = catalogue.Module(catalogue.Find(QString::fromLatin1(seed.contest)));
        QVERIFY2(rules, seed.contest);
        ContestFileData header;
        header.settingsLines = PersonalSettings().ToLines();
        header.station = QString::fromLatin1(seed.station);
        header.province = u"Madrid"_s;
        ContestSession session(catalogue, countries, folder);
        const QString path = folder + u"seed.tvx2"_s;
        QVERIFY(session.Create(path, rules, header, PersonalSettings(), {}));
        for (const QsoValues& qso : seed.qsos)
            QVERIFY(session.AddQso(qso));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        originals << file.readAll();
    }

    QRandomGenerator random(Seed());
    const QString path = folder + u"fuzz.tvx2"_s;
    int opened = 0;
    for (int i = 0; i < Iterations(); ++i) {
        const QByteArray original = Mutate(originals.at(random.bounded(int(originals.size()))), random);
        // Bytes that happen to be valid UTF-8 already are read as such: nothing to compare.
        const bool resaved =
            random.bounded(8) == 0 && TextFile::DecodeFileText(original) == TextFile::DecodeText(original);
        const QByteArray bytes = resaved ? AsUtf8(original, random) : original;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        ContestSession first(catalogue, countries, folder);
        QString error;
        if (!first.Open(path, &error)) {
            QVERIFY2(!error.isEmpty(), "a refused file must say why");
            QVERIFY(!first.IsOpen());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == bytes, "a refused file must be left as it was");
            continue;
        }
        ++opened;
        const QList<QsoValues> log = LogOf(first);
        if (resaved) {
            const QString windowsPath = folder + u"fuzz-1252.tvx2"_s;
            QFile file(windowsPath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(original);
            file.close();
            ContestSession windows(catalogue, countries, folder);
            QVERIFY2(windows.Open(windowsPath, &error), qPrintable(u"iteration %1: %2"_s.arg(i).arg(error)));
            if (LogOf(windows) != log)
                QFAIL(qPrintable(u"iteration %1: the UTF-8 copy opened as another log"_s.arg(i)));
        }
        QVERIFY2(first.Write(&error), qPrintable(error));
        first.Close();
        ContestSession second(catalogue, countries, folder);
        QVERIFY2(second.Open(path, &error), qPrintable(u"iteration %1: %2"_s.arg(i).arg(error)));
        if (LogOf(second) != log)
            QFAIL(qPrintable(u"iteration %1: the log changed when written back"_s.arg(i)));
    }
    // Most mutations must leave a file that still opens, or the round trip tests nothing.
    QVERIFY2(opened > Iterations() / 4, qPrintable(u"only %1 opened"_s.arg(opened)));
}

QTEST_GUILESS_MAIN(TestContestFileFuzz)
#include "tst_contestfile_fuzz.moc"
