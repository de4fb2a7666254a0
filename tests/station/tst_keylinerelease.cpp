// The emergency release is final: once it has run, no key line keys down again, from
// any thread. It changes the whole process for good, hence an executable of its own.
#include "station/KeyLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestKeyLineRelease : public QObject
{
    Q_OBJECT

private slots:
    void releaseIsFinal();
};

// A thread keys a recording line down and up as fast as it can, as a tick that is
// still running would. After the release no '1' is written, neither by that thread
// nor on a line opened afterwards, while key-ups still go through.
void TestKeyLineRelease::releaseIsFinal()
{
    QTemporaryDir dir;
    const QString busyPath = dir.filePath(u"busy"_qs);
    const QString laterPath = dir.filePath(u"later"_qs);
    std::unique_ptr<TKeyLine> busy = OpenRecordingKeyLine(busyPath, nullptr);
    QVERIFY(busy);
    std::atomic<int> keyDowns{0};
    std::atomic<bool> stop{false};
    std::thread ticks([&] {
        while (!stop.load()) {
            busy->SetKey(true);
            keyDowns.fetch_add(1);
            busy->SetKey(false);
        }
    });
    while (keyDowns.load() < 100)
        std::this_thread::yield();

    ReleaseKeyLinesForGood();
    const qsizetype released = ReadAll(busyPath).size();
    const int downsAtRelease = keyDowns.load();
    while (keyDowns.load() < downsAtRelease + 100)
        std::this_thread::yield();
    stop.store(true);
    ticks.join();

    const QByteArray record = ReadAll(busyPath);
    QVERIFY(record.size() > released);
    QVERIFY(record.lastIndexOf('1') < released);
    QVERIFY(record.endsWith('0'));

    std::unique_ptr<TKeyLine> later = OpenRecordingKeyLine(laterPath, nullptr);
    QVERIFY(later);
    later->SetKey(true);
    later->SetKey(false);
    later->SetKey(true);
    QCOMPARE(ReadAll(laterPath), QByteArray("00"));
}

QTEST_APPLESS_MAIN(TestKeyLineRelease)
#include "tst_keylinerelease.moc"
