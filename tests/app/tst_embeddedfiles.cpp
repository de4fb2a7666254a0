#include "app/EmbeddedFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Resource(const QString& name)
{
    return Contents(u":/embedded/"_qs + name);
}

} // namespace

class TestEmbeddedFiles : public QObject
{
    Q_OBJECT

private slots:
    void EveryFileIsCarried();
    void MissingFilesAreWrittenExistingOnesKept();
    void WriteAllReplacesAndDeleteAllRemoves();
    void UnwritableFolderReportsEachFile();
};

void TestEmbeddedFiles::EveryFileIsCarried()
{
    QCOMPARE(EmbeddedFiles::Names(),
             (QStringList{u"eacalls.dta"_qs, u"master.dta"_qs, u"wl_cty.dat"_qs, u"tarvox.pdf"_qs}));
    for (const QString& name : EmbeddedFiles::Names())
        QVERIFY2(Resource(name).size() > 1000, qPrintable(name));
    QVERIFY(Resource(u"tarvox.pdf"_qs).startsWith("%PDF"));
}

void TestEmbeddedFiles::MissingFilesAreWrittenExistingOnesKept()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QFile old(folder + u"wl_cty.dat"_qs);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older copy");
    old.close();

    QVERIFY(EmbeddedFiles::WriteMissing(folder).isEmpty());
    QCOMPARE(Contents(folder + u"wl_cty.dat"_qs), QByteArray("older copy"));
    for (const QString& name : {u"eacalls.dta"_qs, u"master.dta"_qs, u"tarvox.pdf"_qs})
        QCOMPARE(Contents(folder + name), Resource(name));
}

void TestEmbeddedFiles::WriteAllReplacesAndDeleteAllRemoves()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QFile old(folder + u"eacalls.dta"_qs);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older copy");
    old.close();
    QFile other(folder + u"mycalls.dta"_qs);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    QVERIFY(EmbeddedFiles::WriteAll(folder).isEmpty());
    for (const QString& name : EmbeddedFiles::Names())
        QCOMPARE(Contents(folder + name), Resource(name));

    EmbeddedFiles::DeleteAll(folder);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"mycalls.dta"_qs});
}

void TestEmbeddedFiles::UnwritableFolderReportsEachFile()
{
    const QStringList errors = EmbeddedFiles::WriteMissing(u"/nonexistent-tarvox-folder/"_qs);
    QCOMPARE(errors.size(), EmbeddedFiles::Names().size());
    QVERIFY(errors.first().contains(u"eacalls.dta"_qs));
}

QTEST_APPLESS_MAIN(TestEmbeddedFiles)
#include "tst_embeddedfiles.moc"
