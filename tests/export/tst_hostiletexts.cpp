/*
 * Puts one awkward text into one field of a contest, runs the export writers and the mail
 * preparation on it, and compares the result with the same contest holding PLAIN in that field.
 * HostileRows pairs fields with texts, HostileFixture puts the text in place, and ExpectedRefusal
 * predicts the refusal where a test needs one. The shape helpers reduce a written file to its
 * structure, so values drop out and an added line, tag or field shows. A refusal must leave the
 * sandbox as it was. FileBaseCall is tested apart, text in and text out.
 */
#include "ExportFixtures.h"

#include "app/TextFile.h"
#include "export/Adif.h"
#include "export/ExportTexts.h"
#include "export/LogExport.h"
#include "export/MailSubmission.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Any text the operator can type reaches the export files. Each writer must give a file
// of the same shape as for a plain value (no line, header, field or record added), write
// only where it was told, and refuse rather than write a character the checker would
// read as "?".

namespace {

// The texts that reach the writers, by the name a refusal gives them.
enum class Field {
    // The order matters: IsQsoCell compares positions, so header fields must stay before Time.
    Callsign, Name, Address, Town, Province, Operators, Comments, Category, Station, // header
    // Time opens the group of QSO cells, and a new cell must be added at or after it.
    Time, Call, Sent, Received, ReceivedLocator                                      // QSO cells
};

struct FieldInfo
{
    Field field;
    const char* tag;
    // Empty for Category, because ExpectedRefusal answers for that field before it looks up a
    // name.
    QString refusalName; // as a refusal names it
};

// Returns a reference to one static list. ExpectedRefusal calls this twice, for begin() and for
// end(), and with a returned copy the two iterators would belong to different lists.
const QList<FieldInfo>& Fields()
{
    static const QList<FieldInfo> fields{
        {Field::Callsign, "callsign", u"\"Indicativo\""_s},
        {Field::Name, "name", u"\"Nombre\""_s},
        {Field::Address, "address", u"\"Dirección\""_s},
        {Field::Town, "town", u"\"C.P. y Población\""_s},
        {Field::Province, "province", u"\"Provincia - País\""_s},
        {Field::Operators, "operators", u"\"Operadores\""_s},
        {Field::Comments, "comments", u"\"Comentarios\""_s},
        {Field::Category, "category", QString()},
        {Field::Station, "station", u"\"Locator\""_s},
        {Field::Time, "time", u"\"Hora\" del QSO 1"_s},
        {Field::Call, "call", u"\"Indicativo\" del QSO 1"_s},
        {Field::Sent, "sent", u"\"Enviado\" del QSO 1"_s},
        {Field::Received, "received", u"\"Recibido\" del QSO 1"_s},
        {Field::ReceivedLocator, "received locator", u"\"Locator recibido\" del QSO 1"_s},
    };
    return fields;
}

bool IsQsoCell(Field field)
{
    // Rests on the order of the enumerators: Time to ReceivedLocator give true, Callsign to
    // Station false.
    return field >= Field::Time;
}

// One QSO on 144 with a valid own locator, so every writer uses every cell.
struct HostileFixture
{
    ExportFixture fixture;
    ExportContest contest;

    // Builds the contest in two stages. A QSO cell is replaced before the row is added, while a
    // header text is set after fixture.Contest(), since that assignment replaces the whole contest
    // and would wipe a text set earlier. The locator rule is set first, so it is in force for both
    // stages.
    HostileFixture(Field field, const QString& value, bool locator)
    {
        fixture.rules.locator = locator;
        QStringList cells{u"144"_s, u"CW"_s, u"2026-07-04"_s, u"1400"_s, u"EA1AAA"_s, u"001"_s, u"IN80DO"_s,
                          u"002"_s, u"IN73DM"_s};
        // Positions in cells above. Position 6 is the station's own locator, which no Field stands
        // for, so the map goes from 5 to 7.
        const QMap<Field, int> cellOf{{Field::Time, 3}, {Field::Call, 4}, {Field::Sent, 5}, {Field::Received, 7},
                                      {Field::ReceivedLocator, 8}};
        // A header field is not in the map, so its QSO keeps the plain cells.
        if (cellOf.contains(field))
            cells[cellOf.value(field)] = value;
        fixture.Add(cells.at(0), cells.at(1), cells.at(2), cells.at(3), cells.at(4), cells.at(5), cells.at(6),
                    cells.at(7), cells.at(8));
        contest = fixture.Contest();
        switch (field) {
        case Field::Callsign: contest.callsign = value; break;
        case Field::Name: contest.name = value; break;
        case Field::Address: contest.address = value; break;
        case Field::Town: contest.postalCodeAndTown = value; break;
        case Field::Province: contest.provinceAndCountry = value; break;
        case Field::Operators: contest.operators = value; break;
        case Field::Comments: contest.comments = value; break;
        case Field::Category: contest.category = value; break;
        case Field::Station: contest.stationField = value; break;
        // The QSO cells end here, their value being already in the row.
        default: break;
        }
    }
};

// Every file under a folder, relative to it.
QStringList Tree(const QString& folder)
{
    // Folders and hidden entries are listed too, so a stray folder or dot file inside the sandbox
    // makes a comparison fail just as an extra file does.
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, and the tests compare with fixed lists such as "out",
    // "out/EA4ZZZ.log".
    files.sort();
    return files;
}

QStringList ReadLines(const QString& path)
{
    QByteArray bytes;
    TextFile::ReadBytes(path, bytes);
    // Split on CR LF only: a lone CR or LF left in a line shows as part of it.
    QStringList lines = TextFile::DecodeText(bytes).split(u"\r\n"_s);
    // The CR LF that ends the file leaves one empty string behind it. Just that one is dropped:
    // "A\r\nB\r\n" gives A and B, but "A\r\n\r\n" gives A and an empty line, so a blank line added
    // at the end still shows.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The structure of a Cabrillo file: each line's keyword.
QStringList CabrilloShape(const QStringList& lines)
{
    // The keyword is the text before the first colon, so "QSO: 1" counts as "QSO". A line without
    // a colon goes in whole, so a piece of a value that ended up on a line of its own does not
    // match the plain file.
    QStringList shape;
    for (const QString& line : lines)
        shape << line.section(u':', 0, 0);
    return shape;
}

// The file written from hostile texts (into sandbox/out/EA4ZZZ.log) has the keywords, line
// by line, of the file written from plain ones, and no line holds a tab or a line break.
void VerifyCabrilloShape(const QString& sandbox, const ExportContest& hostile, const ExportContest& plain,
                         const std::function<ExportOutcome(const ExportContest&)>& write)
{
    // Both calls of write go to this same path, so the lines of the hostile file must be read
    // before the plain one replaces it. A failed check returns from this function alone, not from
    // the test, and for that reason the callers make it their last step.
    const QString written = sandbox + u"/out/EA4ZZZ.log"_s;
    QVERIFY(write(hostile).Ok());
    QCOMPARE(Tree(sandbox), QStringList({u"out"_s, u"out/EA4ZZZ.log"_s}));
    const QStringList lines = ReadLines(written);
    QVERIFY(write(plain).Ok());
    QCOMPARE(CabrilloShape(lines), CabrilloShape(ReadLines(written)));
    // The shape covers the keywords alone. This loop looks at the rest of the line, where a lone
    // CR or LF is still present because ReadLines splits on the pair.
    for (const QString& line : lines)
        QVERIFY2(!line.contains(u'\t') && !line.contains(u'\r') && !line.contains(u'\n'), qPrintable(line.left(80)));
}

// The structure of an EDI file: the key of each header line, the sections, and the
// number of fields of each QSO record.
QStringList EdiShape(const QStringList& lines)
{
    // What a line counts as depends on the section it stands in, so the last "[...]" line is
    // remembered while reading.
    QStringList shape;
    QString section;
    for (const QString& line : lines) {
        // Tested before the section rules, so a "[" at the start of a line opens a section
        // wherever it stands, even among the remarks. The whole line is kept: "[QSORecords;1]" and
        // "[QSORecords;9]" are different shapes.
        if (line.startsWith(u'['))
            shape << (section = line);
        else if (section.startsWith(u"[QSORecords"_s))
            shape << QString::number(line.count(u';') + 1);
        else if (section == u"[Remarks]")
            shape << u"remark"_s;
        else
            shape << line.section(u'=', 0, 0).left(5);
    }
    return shape;
}

// Reads ADIF as a reader does, by the length each tag gives in bytes: the tag names of
// each record, one list per record; values in valueOf by tag (last record).
QList<QStringList> AdifRecords(const QByteArray& bytes, QHash<QString, QByteArray>* valueOf)
{
    // Tags ahead of <EOH> belong to the file header and are skipped. A file without that mark
    // yields an empty list.
    QList<QStringList> records;
    qsizetype at = bytes.indexOf("<EOH>");
    if (at < 0)
        return records;
    // The length of "<EOH>".
    at += 5;
    QStringList current;
    while (true) {
        const qsizetype open = bytes.indexOf('<', at);
        if (open < 0)
            break;
        const qsizetype close = bytes.indexOf('>', open);
        const QByteArray tag = bytes.mid(open + 1, close - open - 1);
        // Compared in upper case, so <eor> closes a record as well.
        if (tag.toUpper() == "EOR") {
            records << current;
            current.clear();
            at = close + 1;
            continue;
        }
        const QList<QByteArray> parts = tag.split(':');
        const QString name = QString::fromLatin1(parts.value(0));
        // A tag without a length gives 0, and the scan then goes on right behind its ">".
        const int length = parts.value(1).toInt();
        current << name;
        (*valueOf)[name] = bytes.mid(close + 1, length);
        // Jumps over the value by its length, so markup inside it is not taken for tags. With a
        // length of 16, the value "<EOR><CALL:3>ABC" (5 + 8 + 3 bytes) is passed over as one
        // piece; with too small a length the scan would resume inside it and find extra tags.
        at = close + 1 + length;
    }
    // Tags left after the last <EOR> make a record of their own, so a missing end mark changes the
    // result.
    if (!current.isEmpty())
        records << current;
    return records;
}

// The file name must stay in its folder, be visible and read as no option.
void VerifySafeName(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    QCOMPARE(info.absolutePath(), QFileInfo(folder).absoluteFilePath());
    const QString name = info.fileName();
    QVERIFY2(!name.isEmpty() && !name.startsWith(u'.') && !name.startsWith(u'-'), qPrintable(name));
    // Measured in encoded bytes, not characters, because common file systems limit a name to 255
    // bytes and an accented letter can take more than one.
    QVERIFY2(QFile::encodeName(name).size() <= 255, qPrintable(name.left(80)));
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot with the same
// name plus _data.
class TestHostileTexts : public QObject
{
    Q_OBJECT

private slots:
    void Cabrillo_data() { HostileRows(); }
    void Cabrillo();
    void Edi_data() { HostileRows(); }
    void Edi();
    void Adif_data() { HostileRows(); }
    void Adif();
    void Cabrillo3_data() { HostileRows(); }
    void Cabrillo3();
    void Adif3_data() { HostileRows(); }
    void Adif3();
    void Mail_data() { HostileRows(); }
    void Mail();
    void FileBaseCall_data();
    void FileBaseCall();

private:
    // Declared outside the slots section, so Qt Test does not run the two helpers as tests.
    static void HostileRows();
    // The refusal expected when field holds value in a file of format, "" for none.
    static QString ExpectedRefusal(ExportFormat format, Field field, const QString& value);
};

// Crosses the 14 fields with the 18 texts, which gives 252 rows for each test that uses it, named
// like "callsign, lone CR".
void TestHostileTexts::HostileRows()
{
    // The field travels as an int, and the tests cast it back to Field.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    // The NUL text is built with an explicit length of 3, which keeps the NUL and the Y after it.
    // The euro sign exists in Windows-1252 and must be written. The three texts after it hold
    // characters that code page lacks, so a format that writes the field must refuse them.
    const QList<std::pair<const char*, QString>> values{
        {"CR LF pairs", u"X\r\nCLAIMED-SCORE: 99999\r\nQSO: 1\r\n<EOR>"_s},
        {"lone CR", u"X\rEND-OF-LOG: "_s},
        {"lone LF", u"X\n[QSORecords;9]"_s},
        {"NUL", QStringView(u"X\0Y", 3).toString()},
        {"tab", u"X\tY"_s},
        {"spaces", u"  X  Y  "_s},
        {"quotes", u"\"X\" 'Y'"_s},
        {"semicolon", u"X;Y"_s},
        {"section opener", u"[QSORecords;9]"_s},
        {"ADIF tags", u"<EOR><CALL:3>ABC"_s},
        {"shell", u"$(rm -rf ~)"_s},
        {"parent folders", u"../../x"_s},
        {"slashes and dots", u"A/../../B"_s},
        {"10000 characters", QString(10000, u'W')},
        {"euro sign", u"100 €"_s},
        {"l with stroke", u"Łódź"_s},
        {"Z with dot", u"Żary"_s},
        {"emoji", u"EA4 \U0001F600"_s},
    };
    for (const FieldInfo& field : Fields()) {
        for (const auto& [name, value] : values)
            QTest::addRow("%s, %s", field.tag, name) << static_cast<int>(field.field) << value;
    }
}

// Returns the start of the message, and callers compare with startsWith. The order of the checks
// decides which refusal is expected when several could apply: category, field not written,
// characters, then the two rules of EDI.
QString TestHostileTexts::ExpectedRefusal(ExportFormat format, Field field, const QString& value)
{
    // None of the texts is a category, so Cabrillo and EDI are expected to report it as missing,
    // whatever characters it holds. ADIF is expected to accept the contest.
    if (field == Field::Category)
        return format == ExportFormat::Adif ? QString() : u"¡Falta categoría!"_s;
    // The fields expected to reach the file in each format. Keep it in step with the writers: a
    // field absent here is expected to cause no refusal.
    static const QMap<ExportFormat, QList<Field>> written{
        {ExportFormat::Cabrillo,
         {Field::Callsign, Field::Name, Field::Address, Field::Town, Field::Province, Field::Operators, Field::Comments,
          Field::Time, Field::Call, Field::Sent, Field::Received, Field::ReceivedLocator}},
        {ExportFormat::Edi,
         {Field::Callsign, Field::Station, Field::Name, Field::Address, Field::Town, Field::Province, Field::Comments,
          Field::Time, Field::Call, Field::Sent, Field::Received, Field::ReceivedLocator}},
        {ExportFormat::Adif, {Field::Callsign, Field::Time, Field::Call, Field::Received}},
    };
    // A text that is not written cannot spoil the file, so "Łódź" in Operators is fine for EDI but
    // refused for Cabrillo.
    if (!written.value(format).contains(field))
        return {};
    // The result is dereferenced with no test for end(), so each Field needs its entry in
    // Fields().
    const QString name = std::find_if(Fields().begin(), Fields().end(), [field](const FieldInfo& f) {
                             return f.field == field;
                         })->refusalName;
    const QString bad = TextFile::UnencodableCharacters(value);
    if (!bad.isEmpty())
        return u"El texto de %1 tiene caracteres que no se pueden escribir en el fichero (Windows-1252): %2. "_s.arg(name, bad);
    // The semicolon separates the fields of a QSO record, so "X;Y" in a cell would add one. In a
    // header text it is expected to pass.
    if (format == ExportFormat::Edi && IsQsoCell(field) && value.contains(u';'))
        return u"El texto de %1 tiene \";\""_s.arg(name);
    // A remark starting with "[" would read as a new section. "[QSORecords;9]" in Comments ends
    // here, while the same text in a QSO cell has already been refused for its semicolon.
    if (format == ExportFormat::Edi && field == Field::Comments && value.startsWith(u'['))
        return u"El texto de \"Comentarios\" empieza por \"[\""_s;
    return {};
}

// A row takes one of two ways: a refusal is expected and nothing may be written, or the file is
// written and its shape compared. Edi and Adif follow the same plan.
void TestHostileTexts::Cabrillo()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    const Field which = static_cast<Field>(field);
    QTemporaryDir sandbox;
    QVERIFY(QDir(sandbox.path()).mkdir(u"out"_s));
    const QString chosen = sandbox.filePath(u"out/EA4ZZZ.log"_s);
    HostileFixture hostile(which, value, false);
    HostileFixture plain(which, u"PLAIN"_s, false);

    const QString expected = ExpectedRefusal(ExportFormat::Cabrillo, which, value);
    // Refused before the save dialog, and by the writer itself after it.
    const QString refusal = LogExport::CabrilloRefusal(hostile.contest);
    if (!expected.isEmpty()) {
        QVERIFY2(refusal.startsWith(expected), qPrintable(refusal));
        // For Category just the refusal given before the dialog is checked, and the writer is not
        // called.
        if (which != Field::Category)
            QVERIFY(LogExport::WriteCabrillo(hostile.contest, chosen).error.startsWith(expected));
        // A refused write must not leave even an empty or partial file behind.
        QCOMPARE(Tree(sandbox.path()), QStringList{u"out"_s});
        return;
    }
    // No refusal was expected, so one given here is an error too, such as turning down a harmless
    // "X;Y".
    QCOMPARE(refusal, QString());
    VerifyCabrilloShape(sandbox.path(), hostile.contest, plain.contest,
                        [&chosen](const ExportContest& contest) { return LogExport::WriteCabrillo(contest, chosen); });
}

void TestHostileTexts::Edi()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    const Field which = static_cast<Field>(field);
    QTemporaryDir sandbox;
    QVERIFY(QDir(sandbox.path()).mkdir(u"out"_s));
    const QString chosen = sandbox.filePath(u"out/EA4ZZZ.edi"_s);
    // The locator rule is on here and in the ADIF tests, and off for Cabrillo and the mail.
    HostileFixture hostile(which, value, true);
    HostileFixture plain(which, u"PLAIN"_s, true);

    const QString expected = ExpectedRefusal(ExportFormat::Edi, which, value);
    const QString refusal = LogExport::EdiRefusal(hostile.contest);
    if (!expected.isEmpty()) {
        QVERIFY2(refusal.startsWith(expected), qPrintable(refusal));
        if (which != Field::Category)
            QVERIFY(LogExport::WriteEdi(hostile.contest, chosen).error.startsWith(expected));
        QCOMPARE(Tree(sandbox.path()), QStringList{u"out"_s});
        return;
    }
    QCOMPARE(refusal, QString());
    QVERIFY(LogExport::WriteEdi(hostile.contest, chosen).Ok());
    // The writer adds the band to the chosen name: EA4ZZZ.edi with a QSO on 144 becomes
    // EA4ZZZ-144.edi. The name must stay so when the callsign itself is "../../x".
    QCOMPARE(Tree(sandbox.path()), QStringList({u"out"_s, u"out/EA4ZZZ-144.edi"_s}));
    // Read now, because the plain contest is written over the same file next.
    const QStringList lines = ReadLines(sandbox.filePath(u"out/EA4ZZZ-144.edi"_s));
    QVERIFY(LogExport::WriteEdi(plain.contest, chosen).Ok());
    QCOMPARE(EdiShape(lines), EdiShape(ReadLines(sandbox.filePath(u"out/EA4ZZZ-144.edi"_s))));
}

void TestHostileTexts::Adif()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    const Field which = static_cast<Field>(field);
    QTemporaryDir sandbox;
    QVERIFY(QDir(sandbox.path()).mkdir(u"out"_s));
    const QString chosen = sandbox.filePath(u"out/EA4ZZZ.adi"_s);
    HostileFixture hostile(which, value, true);
    HostileFixture plain(which, u"PLAIN"_s, true);

    const QString expected = ExpectedRefusal(ExportFormat::Adif, which, value);
    const QString refusal = LogExport::AdifRefusal(hostile.contest);
    if (!expected.isEmpty()) {
        QVERIFY2(refusal.startsWith(expected), qPrintable(refusal));
        QVERIFY(LogExport::WriteAdif(hostile.contest, chosen, u"4/7/26 14:00:00"_s).error.startsWith(expected));
        QCOMPARE(Tree(sandbox.path()), QStringList{u"out"_s});
        return;
    }
    QCOMPARE(refusal, QString());
    QVERIFY(LogExport::WriteAdif(hostile.contest, chosen, u"4/7/26 14:00:00"_s).Ok());
    QCOMPARE(Tree(sandbox.path()), QStringList({u"out"_s, u"out/EA4ZZZ.adi"_s}));
    QByteArray bytes;
    QVERIFY(TextFile::ReadBytes(chosen, bytes));
    QHash<QString, QByteArray> values;
    const QList<QStringList> records = AdifRecords(bytes, &values);
    // The line count is fixed at 6 for any text. AdifRecords would not notice a line break inside
    // a value, since it goes by lengths.
    QCOMPARE(ReadLines(chosen).size(), 6);

    QVERIFY(LogExport::WriteAdif(plain.contest, chosen, u"4/7/26 14:00:00"_s).Ok());
    QVERIFY(TextFile::ReadBytes(chosen, bytes));
    QHash<QString, QByteArray> plainValues;
    // The lists hold tag names and no values, so PLAIN and the hostile text compare equal as long
    // as no tag or record is added or lost.
    QCOMPARE(records, AdifRecords(bytes, &plainValues));
    // A value is read back whole, as the file holds it.
    const QMap<Field, QString> tagOf{{Field::Call, u"CALL"_s}, {Field::Time, u"TIME_ON"_s},
                                     {Field::Received, u"COMMENT"_s}, {Field::Callsign, u"OPERATOR"_s}};
    // The expected bytes go through OneLine and EncodeText first, so the comparison is with the
    // text in its one-line, encoded form and not as typed. A field without an entry in tagOf has
    // its structure checked but not its value.
    if (tagOf.contains(which))
        QCOMPARE(values.value(tagOf.value(which)), TextFile::EncodeText(TextFile::OneLine(value)));
}

// Today's forms take the same texts: whatever they refuse leaves nothing written, and
// whatever they write has the plain file's shape, with no line break inside a line.
void TestHostileTexts::Cabrillo3()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    const Field which = static_cast<Field>(field);
    QTemporaryDir sandbox;
    QVERIFY(QDir(sandbox.path()).mkdir(u"out"_s));
    const QString chosen = sandbox.filePath(u"out/EA4ZZZ.log"_s);
    HostileFixture hostile(which, value, false);
    HostileFixture plain(which, u"PLAIN"_s, false);

    // No message is predicted for this form, so either result is accepted. After a success,
    // VerifyCabrilloShape writes the same contest again over this file.
    if (!LogExport::WriteCabrillo3(hostile.contest, chosen).Ok()) {
        QCOMPARE(Tree(sandbox.path()), QStringList{u"out"_s});
        return;
    }
    VerifyCabrilloShape(sandbox.path(), hostile.contest, plain.contest,
                        [&chosen](const ExportContest& contest) { return LogExport::WriteCabrillo3(contest, chosen); });
}

void TestHostileTexts::Adif3()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    const Field which = static_cast<Field>(field);
    QTemporaryDir sandbox;
    QVERIFY(QDir(sandbox.path()).mkdir(u"out"_s));
    const QString chosen = sandbox.filePath(u"out/EA4ZZZ.adi"_s);
    HostileFixture hostile(which, value, true);
    HostileFixture plain(which, u"PLAIN"_s, true);

    const ExportOutcome outcome = LogExport::WriteAdif3(hostile.contest, chosen, u"4/7/26 14:00:00"_s);
    if (!outcome.Ok()) {
        QCOMPARE(Tree(sandbox.path()), QStringList{u"out"_s});
        return;
    }
    QCOMPARE(Tree(sandbox.path()), QStringList({u"out"_s, u"out/EA4ZZZ.adi"_s}));
    QByteArray bytes;
    QVERIFY(TextFile::ReadBytes(chosen, bytes));
    // OPERATOR is written for a lone operator's call only, which a text of several words is not.
    const auto recordsOf = [which](const QByteArray& file) {
        QHash<QString, QByteArray> values;
        QList<QStringList> records = AdifRecords(file, &values);
        // Both files pass through this lambda, so an OPERATOR tag present in one alone does not
        // make the records differ. For other fields the tag stays in the comparison.
        if (which == Field::Operators) {
            for (QStringList& record : records)
                record.removeAll(u"OPERATOR"_s);
        }
        return records;
    };
    const QList<QStringList> records = recordsOf(bytes);
    // Counted before the plain file takes the same path.
    const qsizetype lineCount = ReadLines(chosen).size();
    QVERIFY(LogExport::WriteAdif3(plain.contest, chosen, u"4/7/26 14:00:00"_s).Ok());
    QVERIFY(TextFile::ReadBytes(chosen, bytes));
    QCOMPARE(records, recordsOf(bytes));
    QCOMPARE(lineCount, ReadLines(chosen).size());
}

void TestHostileTexts::Mail()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    const Field which = static_cast<Field>(field);
    QTemporaryDir sandbox;
    QVERIFY(QDir(sandbox.path()).mkdir(u"temp"_s));
    HostileFixture hostile(which, value, false);
    HostileFixture plain(which, u"PLAIN"_s, false);

    // The attachment is a Cabrillo file, so the refusals of that format apply.
    QString expected = ExpectedRefusal(ExportFormat::Cabrillo, which, value);
    MailSubmission submission(sandbox.filePath(u"temp"_s));
    QString refusal = MailSubmission::Refusal(hostile.contest);
    // Prepare runs when the first check finds nothing to refuse, and writes its own reason into
    // refusal. If it fails it must give one, or the user would see a failure without an
    // explanation.
    if (refusal.isEmpty() && !submission.Prepare(hostile.contest, &refusal))
        QVERIFY(!refusal.isEmpty());
    if (!expected.isEmpty()) {
        QVERIFY2(refusal.startsWith(expected.replace(u"exportar"_s, u"enviar las listas"_s)), qPrintable(refusal));
        // A refused submission must not leave its private folder behind either.
        QCOMPARE(Tree(sandbox.path()), QStringList{u"temp"_s});
        return;
    }
    QCOMPARE(refusal, QString());
    const QStringList attachments = submission.Message().attachments;
    QCOMPARE(attachments.size(), 1);
    const QString folder = QFileInfo(attachments.first()).absolutePath();
    VerifySafeName(attachments.first(), folder);
    // The folder was taken from the attachment's own path, so this is the check that ties it to
    // the sandbox: it must lie directly under temp.
    QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(sandbox.filePath(u"temp"_s)).absoluteFilePath());
    QCOMPARE(Tree(sandbox.path()).size(), 3); // temp, its private folder, the file
    const QStringList lines = ReadLines(attachments.first());

    // Prepared while the files of the first submission still exist, so the two must share temp
    // without getting in each other's way.
    MailSubmission plainSubmission(sandbox.filePath(u"temp"_s));
    QVERIFY(plainSubmission.Prepare(plain.contest));
    QCOMPARE(CabrilloShape(lines), CabrilloShape(ReadLines(plainSubmission.Message().attachments.value(0))));
    // Removal comes after both files have been read. It must take away the private folders along
    // with the files, yet leave temp itself.
    submission.RemoveFiles();
    plainSubmission.RemoveFiles();
    QCOMPARE(Tree(sandbox.path()), QStringList{u"temp"_s});
}

// The expected names follow from the longest piece between slashes or blanks, in upper case, with
// "_" for characters not allowed. "../../etc/x" has the pieces "..", "..", "etc" and "x", which
// gives ETC; "$(rm -rf ~)" has "$(rm", "-rf" and "~)", which gives __RM. With no piece left the
// name is LOG.
void TestHostileTexts::FileBaseCall_data()
{
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("name");
    QTest::newRow("ordinary call") << u"ea4zzz/p"_s << u"EA4ZZZ"_s;
    QTest::newRow("prefix and call") << u"EA8/DL1ABC"_s << u"DL1ABC"_s;
    QTest::newRow("empty") << QString() << u"LOG"_s;
    QTest::newRow("only slashes and blanks") << u" / / "_s << u"LOG"_s;
    QTest::newRow("parent folders") << u"../../etc/x"_s << u"ETC"_s;
    QTest::newRow("dots between slashes") << u"A/../../B"_s << u"__"_s;
    QTest::newRow("hidden name") << u".bashrc"_s << u"_BASHRC"_s;
    QTest::newRow("option-like") << u"-rf"_s << u"_RF"_s;
    // A hyphen is replaced at the start, as in the row before last, but kept inside the name.
    QTest::newRow("hyphen inside") << u"EA4-ZZZ"_s << u"EA4-ZZZ"_s;
    QTest::newRow("shell") << u"$(rm -rf ~)"_s << u"__RM"_s;
    // Control characters do not split the text as blanks do: the three of them become three
    // underscores. The explicit length of 9 keeps what follows the NUL.
    QTest::newRow("line break and NUL") << QStringView(u"EA4\r\n\0ZZZ", 9).toString() << u"EA4___ZZZ"_s;
    QTest::newRow("letters outside ASCII") << u"EA4ÑÑ"_s << u"EA4__"_s;
    // The name is cut to 64 characters, well below the 255 bytes that VerifySafeName allows.
    QTest::newRow("10000 characters") << QString(10000, u'w') << QString(64, u'W');
}

void TestHostileTexts::FileBaseCall()
{
    QFETCH(QString, callsign);
    QFETCH(QString, name);
    QCOMPARE(ExportNames::FileBaseCall(callsign), name);
}

// Runs the tests without creating an application object. The .moc file has to be included after
// the class, because a Q_OBJECT class declared in a .cpp file gets its meta-object code that way.
QTEST_APPLESS_MAIN(TestHostileTexts)
#include "tst_hostiletexts.moc"
