// Varicode and ITA2: the character codes of PSK31 and RTTY.
#include "station/modem/Ita2.h"
#include "station/modem/Ita2CaseGuard.h"
#include "station/modem/Ita2Decoder.h"
#include "station/modem/Ita2Encoder.h"
#include "station/modem/Varicode.h"

#include <QSet>
#include <QTest>

class TestModemCodes : public QObject
{
    Q_OBJECT

private slots:
    void varicodeEveryByteIsAWordAndComesBack();
    void varicodeKnownWords_data();
    void varicodeKnownWords();
    void varicodeRejectsNonWords_data();
    void varicodeRejectsNonWords();
    void ita2Encoding_data();
    void ita2Encoding();
    void ita2RoundTrip_data();
    void ita2RoundTrip();
    void ita2DecoderShifts_data();
    void ita2DecoderShifts();
    void ita2CaseGuard_data();
    void ita2CaseGuard();
};

namespace {

QByteArray Bits(const Varicode::Code& code)
{
    QByteArray bits;
    for (int i = code.length - 1; i >= 0; --i)
        bits += ((code.bits >> i) & 1) ? '1' : '0';
    return bits;
}

} // namespace

void TestModemCodes::varicodeEveryByteIsAWordAndComesBack()
{
    QSet<QByteArray> seen;
    int longest = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const Varicode::Code code = Varicode::Encode(quint8(byte));
        const QByteArray bits = Bits(code);
        QVERIFY2(code.length >= 1 && code.length <= Varicode::MaximumLength, bits.constData());
        QVERIFY2(bits.startsWith('1') && bits.endsWith('1') && !bits.contains("00"), bits.constData());
        QVERIFY2(!seen.contains(bits), bits.constData());
        seen.insert(bits);
        QCOMPARE(Varicode::Decode(code.bits, code.length), byte);
        longest = std::max(longest, code.length);
    }
    QCOMPARE(longest, 12);
}

void TestModemCodes::varicodeKnownWords_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QByteArray>("bits");
    QTest::newRow("space") << 32 << QByteArray("1");
    QTest::newRow("e") << int('e') << QByteArray("11");
    QTest::newRow("CR") << 13 << QByteArray("11111");
    QTest::newRow("LF") << 10 << QByteArray("11101");
    QTest::newRow("NUL") << 0 << QByteArray("1010101011");
    QTest::newRow("Z") << int('Z') << QByteArray("1010101101");
    QTest::newRow("DEL") << 127 << QByteArray("1110110101");
    QTest::newRow("first extension") << 128 << QByteArray("1110111101");
    QTest::newRow("last 10-bit word") << 142 << QByteArray("1111111111");
    QTest::newRow("first 11-bit word") << 143 << QByteArray("10101010101");
    QTest::newRow("first 12-bit word") << 232 << QByteArray("101010101011");
    QTest::newRow("255") << 255 << QByteArray("101101011011");
}

void TestModemCodes::varicodeKnownWords()
{
    QFETCH(int, byte);
    QFETCH(QByteArray, bits);
    QCOMPARE(Bits(Varicode::Encode(quint8(byte))), bits);
}

void TestModemCodes::varicodeRejectsNonWords_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << 0u << 0;
    QTest::newRow("too long") << 0x1FFFu << 13;
    QTest::newRow("ends in 0") << 0b10u << 2;
    QTest::newRow("bits beyond length") << 0b111u << 2;
    QTest::newRow("unused 12-bit word") << 0b111111111111u << 12;
}

void TestModemCodes::varicodeRejectsNonWords()
{
    QFETCH(quint32, bits);
    QFETCH(int, length);
    QCOMPARE(Varicode::Decode(bits, length), -1);
}

void TestModemCodes::ita2Encoding_data()
{
    using namespace Ita2;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("codes");
    const auto codes = [](std::initializer_list<int> list) {
        QByteArray bytes;
        for (int c : list)
            bytes += char(c);
        return bytes;
    };
    // E=0x01 A=0x03 S=0x05 T=0x10 Q=0x17 '1'=0x17 '2'=0x13 '-'=0x03
    QTest::newRow("letters carry LTRS first") << QByteArray("ET") << codes({Letters, 0x01, 0x10});
    QTest::newRow("lower case as capitals") << QByteArray("et") << codes({Letters, 0x01, 0x10});
    QTest::newRow("figures after a blank shift again")
        << QByteArray("1 2") << codes({Figures, 0x17, Space, Figures, 0x13});
    QTest::newRow("letter after figures and blank")
        << QByteArray("1 A") << codes({Figures, 0x17, Space, Letters, 0x03});
    QTest::newRow("shifts inside a word") << QByteArray("A1A") << codes({Letters, 0x03, Figures, 0x17, Letters, 0x03});
    QTest::newRow("CR LF keep the case") << QByteArray("1\r\n2")
                                         << codes({Figures, 0x17, CarriageReturn, LineFeed, 0x13});
    QTest::newRow("unknown characters skipped") << QByteArray("A*%[B") << codes({Letters, 0x03, 0x19});
    QTest::newRow("blank needs no shift") << QByteArray(" ") << codes({Space});
}

void TestModemCodes::ita2Encoding()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, codes);
    Ita2Encoder encoder;
    std::vector<quint8> out;
    for (char c : text)
        encoder.Encode(quint8(c), out);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size())), codes);
}

void TestModemCodes::ita2RoundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("alphabet") << QByteArray("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG");
    QTest::newRow("figures") << QByteArray("0123456789 -?:().,'/=+!&#");
    QTest::newRow("exchange") << QByteArray("EA4ZZZ 599 001 M\r\nTU 5NN 14 EA3XYZ/P");
    QTest::newRow("bell and who-are-you") << QByteArray("A\x07\x05Z");
}

void TestModemCodes::ita2RoundTrip()
{
    QFETCH(QByteArray, text);
    Ita2Encoder encoder;
    std::vector<quint8> codes;
    for (char c : text)
        QVERIFY(encoder.Encode(quint8(c), codes));
    Ita2Decoder decoder;
    QByteArray back;
    for (quint8 code : codes) {
        const int c = decoder.Decode(code);
        if (c >= 0)
            back += char(c);
    }
    QCOMPARE(back, text);
}

void TestModemCodes::ita2DecoderShifts_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<bool>("unshiftOnSpace");
    QTest::addColumn<QByteArray>("text");
    const QByteArray figuresBlankQ("\x1B\x17\x04\x17", 4);   // FIGS Q/1 blank Q/1
    QTest::newRow("unshift on space") << figuresBlankQ << true << QByteArray("1 Q");
    QTest::newRow("no unshift") << figuresBlankQ << false << QByteArray("1 1");
    QTest::newRow("null and shifts print nothing") << QByteArray("\x00\x1F\x1B\x1F\x01", 5) << true << QByteArray("E");
    QTest::newRow("starts in letters") << QByteArray("\x17\x13", 2) << true << QByteArray("QW");
}

void TestModemCodes::ita2DecoderShifts()
{
    QFETCH(QByteArray, codes);
    QFETCH(bool, unshiftOnSpace);
    QFETCH(QByteArray, text);
    Ita2Decoder decoder;
    decoder.SetUnshiftOnSpace(unshiftOnSpace);
    QByteArray out;
    for (char code : codes) {
        const int c = decoder.Decode(quint8(code));
        if (c >= 0)
            out += char(c);
    }
    QCOMPARE(out, text);
}

void TestModemCodes::ita2CaseGuard_data()
{
    // Codes with the certainty of their weakest bit, which for the code in question
    // is the bit that tells it from a shift (or a shift from a letter).
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<int>("doubtful");   // index of the uncertain code
    QTest::addColumn<int>("weakBit");
    QTest::addColumn<float>("certainty");
    QTest::addColumn<QByteArray>("text");
    // FIGS 4, LTRS with bit 0 read wrong (V, "=" in figures), Z Z Z.
    const QByteArray lostLetters("\x1B\x0A\x1E\x11\x11\x11", 6);
    QTest::newRow("weak lost LTRS") << lostLetters << 2 << 0 << 0.1f << QByteArray("4ZZZ");
    QTest::newRow("clean code is taken as read") << lostLetters << 2 << 0 << 1.0f << QByteArray("4=+++");
    // A weak FIGS before figures that also read as letters: nothing speaks against it.
    QTest::newRow("weak genuine FIGS") << QByteArray("\x1B\x17\x13\x01\x04", 5) << 0 << 2 << 0.1f
                                      << QByteArray("123 ");
    // W with bit 3 read wrong is FIGS: Z Z after it would print "++".
    QTest::newRow("letter read as FIGS") << QByteArray("\x1B\x11\x11", 3) << 0 << 3 << 0.1f << QByteArray("WZZ");
    QTest::newRow("held to the end") << QByteArray("\x1B\x0A\x1E\x11", 4) << 2 << 0 << 0.1f << QByteArray("4Z");
}

void TestModemCodes::ita2CaseGuard()
{
    QFETCH(QByteArray, codes);
    QFETCH(int, doubtful);
    QFETCH(int, weakBit);
    QFETCH(float, certainty);
    QFETCH(QByteArray, text);
    Ita2CaseGuard guard;
    std::vector<int> released;
    for (qsizetype i = 0; i < codes.size(); ++i)
        guard.Push(quint8(codes[i]), i == doubtful ? weakBit : 0, i == doubtful ? certainty : 1.0f, released);
    guard.Flush(released);
    QCOMPARE(qsizetype(released.size()), codes.size());
    QByteArray out;
    for (int c : released) {
        if (c >= 0)
            out += char(c);
    }
    QCOMPARE(out, text);
}

QTEST_APPLESS_MAIN(TestModemCodes)
#include "tst_modem_codes.moc"
