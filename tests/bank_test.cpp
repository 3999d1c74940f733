// The question bank's record files, byte for byte: where records lie, how values and texts
// are laid out, how files grow, what a read past the end gives, how failures come back,
// and what damaged files read as. Every test works in a scratch working folder.

#include "bank.h"
#include "faults.h"
#include "support.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <cerrno>
#include <clocale>

#include <unistd.h>

using bank::Error;
using bank::File;
using Access = bank::File::Access;
using faults::Broken;
using support::fileBytes;
using support::writeFile;

// Registers the access type with Qt's meta-type system, which lets it be a data column:
// addColumn<Access> and QFETCH carry values through QVariant.
Q_DECLARE_METATYPE(bank::File::Access)

// Passes when the operation succeeded; otherwise fails with the user's message for it.
#define VERIFY_OK(outcome)                                                    \
    do {                                                                      \
        const auto& outcome_ = (outcome);                                     \
        QVERIFY2(outcome_.ok(), qPrintable(bank::message(outcome_.error()))); \
    } while (false)

namespace {

// A fresh QFileInfo for each call asks the file system again, so a size cached before a write
// cannot be returned. A missing file gives 0.
qint64 sizeOf(const QString& name) { return QFileInfo(name).size(); }

// A whole record: the given leading bytes, then zero filler.
QByteArray record(const QByteArray& head) { return head + QByteArray(bank::RecordLength - head.size(), '\0'); }
// Lets a test spell out only the bytes that matter: "b004" becomes b0 04 followed by 126 zero
// bytes, one record of 128.
QByteArray recordFromHex(const char* hex) { return record(QByteArray::fromHex(hex)); }

// One operation on a bank file opened for it alone and closed after, as both programs work.
template <class Operation>
auto withFile(const QString& name, Access access, Operation operation) {
    using Outcome = decltype(operation(std::declval<File&>()));
    // A failed open is turned into the operation's own result type, so callers check one outcome
    // whichever step failed.
    auto opened = File::open(name, access);
    if (!opened.ok()) return Outcome(opened.error());
    File file = opened.take();
    Outcome outcome = operation(file);
    const bank::Status closed = file.close();
    // The operation's error wins over one from closing. A close error counts only after a
    // successful operation, since a write whose file did not close properly must not pass as
    // stored.
    return outcome.ok() && !closed.ok() ? Outcome(closed.error()) : outcome;
}

// ReadWrite access creates the file on the first store and keeps the records already there, so
// tests can call this in any order of record numbers.
bank::Status storeCoordinate(int r, std::int16_t value, const QString& name = bank::CoordinateFile) {
    return withFile(name, Access::ReadWrite, [&](File& f) { return f.writeCoordinate(r, value); });
}

bank::Status storeText(int r, const QString& text, const QString& name = bank::TextFile) {
    return withFile(name, Access::ReadWrite, [&](File& f) { return f.writeText(r, text); });
}

// Reads go through read access, as the quiz program loads.
bank::Result<std::int16_t> loadCoordinate(int r) {
    // Going through Read access also means a load cannot succeed merely because the file happened
    // to be writable.
    return withFile(bank::CoordinateFile, Access::Read, [&](File& f) { return f.readCoordinate(r); });
}

bank::Result<QString> loadText(int r) {
    return withFile(bank::TextFile, Access::Read, [&](File& f) { return f.readText(r); });
}

// One question fills four consecutive records. The rectangle holds its coordinates in record
// order, x1, x2, Y1, y2, and the text is repeated beside each of the four.
struct Question {
    std::array<std::int16_t, 4> rectangle;
    QString text;
};

// Saves as the teacher's program does: record by record, both files opened, the text
// written beside the coordinate, both files closed.
bank::Status save(const QList<Question>& questions) {
    // The record number runs on across questions and is never reset, so question 2 starts at
    // record 5. The first failure ends the save and leaves the records before it written.
    int r = 0;
    for (const Question& question : questions) {
        for (const std::int16_t coordinate : question.rectangle) {
            ++r;
            if (auto s = storeText(r, question.text); !s.ok()) return s;
            if (auto s = storeCoordinate(r, coordinate); !s.ok()) return s;
        }
    }
    return {};
}

// The bank in tests/data/two-questions, whose bytes were laid out by hand.
QList<Question> knownQuestions() {
    // The second question covers what the first does not: a negative coordinate, which needs two's
    // complement, and a line break, which has to be stored as two bytes.
    return {{{1200, 4200, 1800, 3600}, QStringLiteral("Де на малюнку річка?")},
            {{-120, 15000, 600, 9975}, QStringLiteral("Назви місто,\r\nде стоїть ця вежа.")}};
}

QString fixture(const QString& name) { return QStringLiteral(TEST_DATA "/two-questions/") + name; }

// QFile::copy refuses to overwrite, so this needs a folder without bank files. It also carries
// over the source's permissions. They are set anew here because a read-only source tree would
// otherwise give a bank that cannot be written.
bool copyFixture() {
    return QFile::copy(fixture(bank::CoordinateFile), bank::CoordinateFile) &&
           QFile::copy(fixture(bank::TextFile), bank::TextFile) &&
           QFile::setPermissions(bank::CoordinateFile, QFile::ReadOwner | QFile::WriteOwner) &&
           QFile::setPermissions(bank::TextFile, QFile::ReadOwner | QFile::WriteOwner);
}

// Gives back write permission that a test took away, so the scratch folder can go. Links
// are passed over: a change through one would reach what it points to, outside the folder.
void makeWritable(const QString& path) {
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The folder itself comes first: without read and execute permission on it, its entries could
    // be neither listed nor reached.
    QFile::setPermissions(path, all);
    for (QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString entry = it.next();
        if (!it.fileInfo().isSymLink()) QFile::setPermissions(entry, all);
    }
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the test of the same name, which then runs once per row. init() and cleanup() surround
// each row, so rows share no files.
class BankTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordsLieAtTheirOffsets_data();
    void recordsLieAtTheirOffsets();
    void coordinateBytes_data();
    void coordinateBytes();
    void textBytes_data();
    void textBytes();
    void encodingCarriesNothingOver();
    void textLengthLimit_data();
    void textLengthLimit();

    void openCreatesEmptyFile_data();
    void openCreatesEmptyFile();
    void fileGrowsAndNeverShrinks();
    void readWhollyPastTheEnd_data();
    void readWhollyPastTheEnd();
    void shorterSaveLeavesLaterRecords();
    void savesKnownBank();
    void loadsKnownBank();

    void openFailures_data();
    void openFailures();
    void writeFailures_data();
    void writeFailures();
    void reasonsInUkrainian_data();
    void reasonsInUkrainian();
    void readAccessOpensBankNotWritable();

    void damagedFilesReadDeterministically_data();
    void damagedFilesReadDeterministically();

private:
    // Set once in initTestCase(), before any table is built, because openFailures_data() already
    // depends on it to choose its rows.
    bool asRoot_ = false;
    // The scratch folder of the row now running. It is replaced in init() and deleted in
    // cleanup().
    std::unique_ptr<QTemporaryDir> dir_;
};

void BankTest::initTestCase() {
    // Permissions do not stop root: the cases that rest on them are left out then, and the
    // failures are still shown through paths no one can open.
    asRoot_ = ::geteuid() == 0;
    if (asRoot_) qInfo("Running as root: the permission cases are left out.");
}

void BankTest::init() {
    // The bank's file names are relative, so making the new folder current is what directs every
    // open into it. If either check fails, Qt Test does not run the test function, and nothing is
    // written to the folder the tests were started from.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void BankTest::cleanup() {
    // The order matters. The process leaves the folder before it is removed, and permissions come
    // back before reset(), whose automatic removal could not empty a folder left without write
    // permission.
    QDir::setCurrent(QDir::tempPath());
    makeWritable(dir_->path());
    dir_.reset();
}

// --- Layout ---

void BankTest::recordsLieAtTheirOffsets_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("coordinate");
    QTest::addColumn<int>("record");
    QTest::addColumn<qint64>("offset");
    // Each question takes four records and numbering starts at 1, so a record is 4 * (question -
    // 1) + coordinate and lies at (record - 1) * 128. The last row gives 4 * 999 + 4 = 4000 and
    // 3999 * 128 = 511872.
    QTest::newRow("question 1, x1") << 1 << 1 << 1 << qint64(0);
    QTest::newRow("question 1, Y1") << 1 << 3 << 3 << qint64(256);
    QTest::newRow("question 2, x1") << 2 << 1 << 5 << qint64(512);
    QTest::newRow("question 1000, y2") << 1000 << 4 << 4000 << qint64(511872);
}

void BankTest::recordsLieAtTheirOffsets() {
    QFETCH(int, question);
    QFETCH(int, coordinate);
    QFETCH(int, record);
    QFETCH(qint64, offset);
    QCOMPARE(bank::recordNumber(question, coordinate), record);

    VERIFY_OK(storeCoordinate(record, 1200));
    VERIFY_OK(storeText(record, QStringLiteral("Так")));
    const QByteArray coordinates = fileBytes(bank::CoordinateFile), texts = fileBytes(bank::TextFile);
    QCOMPARE(coordinates.size(), offset + bank::RecordLength);
    QCOMPARE(texts.size(), offset + bank::RecordLength);
    QCOMPARE(coordinates.mid(offset), recordFromHex("b004"));
    QCOMPARE(texts.mid(offset), recordFromHex("0300d2e0ea"));
    QCOMPARE(coordinates.left(offset), QByteArray(offset, '\0'));

    const auto value = loadCoordinate(record);
    VERIFY_OK(value);
    QCOMPARE(value.value(), std::int16_t(1200));
    const auto text = loadText(record);
    VERIFY_OK(text);
    QCOMPARE(text.value(), QStringLiteral("Так"));
}

// The bytes are given in hex without filler. The value column is an int, cast to 16 bits only when
// stored, and the two extreme rows pin the ends of that range.
void BankTest::coordinateBytes_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1200") << 1200 << QByteArray("b004");
    // Two's complement, low byte first: 65536 - 120 = 65416 = 0xFF88, hence 88 ff.
    QTest::newRow("-120") << -120 << QByteArray("88ff");
    QTest::newRow("0") << 0 << QByteArray("0000");
    QTest::newRow("-1") << -1 << QByteArray("ffff");
    QTest::newRow("largest") << 32767 << QByteArray("ff7f");
    QTest::newRow("smallest") << -32768 << QByteArray("0080");
}

void BankTest::coordinateBytes() {
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    VERIFY_OK(storeCoordinate(1, std::int16_t(value)));
    QCOMPARE(fileBytes(bank::CoordinateFile), recordFromHex(bytes));
    const auto read = loadCoordinate(1);
    VERIFY_OK(read);
    QCOMPARE(int(read.value()), value);
}

// The bytes column includes the two-byte length. readBack differs from text where the code page
// lacks a character: a question mark is stored in its place, and the original cannot be recovered.
void BankTest::textBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    const QString tak = QStringLiteral("Так");
    QTest::newRow("Так") << tak << QByteArray("0300d2e0ea") << tak;
    QTest::newRow("empty") << QString() << QByteArray("0000") << QString();
    // The length counts encoded bytes with CR and LF separate: 3 letters + 2 + 2 letters = 7.
    QTest::newRow("line break is two bytes")
        << QStringLiteral("Так\r\nні") << QByteArray("0700d2e0ea0d0aedb3") << QStringLiteral("Так\r\nні");
    const QString ukrainian = QStringLiteral("ҐґЄєІіЇї’«»№");
    QTest::newRow("Ukrainian letters and marks") << ukrainian << QByteArray("0c00a5b4aabab2b3afbf92abbbb9") << ukrainian;
    QTest::newRow("CJK letter") << QStringLiteral("中") << QByteArray("01003f") << QStringLiteral("?");
    // The emoji is two UTF-16 code units in a QString but becomes one question mark, so the stored
    // length is 3 although text.size() is 4.
    QTest::newRow("emoji is one character") << QStringLiteral("a😀b") << QByteArray("0300613f62") << QStringLiteral("a?b");
    QTest::newRow("accented Latin not transliterated")
        << QStringLiteral("Zürich") << QByteArray("06005a3f72696368") << QStringLiteral("Z?rich");
    // A character that cannot be encoded must cost only itself. The rest of the text still has to
    // come out in Windows-1251, seven bytes in all.
    QTest::newRow("letters after a lacking character kept")
        << QStringLiteral("ü, Київ") << QByteArray("07003f2c20cae8bfe2") << QStringLiteral("?, Київ");
    // Half a surrogate pair counts as one lacking character. It must not swallow the letter after
    // it, nor vanish when it stands last, as in the next row.
    QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u'x' << QByteArray("02003f78") << QStringLiteral("?x");
    QTest::newRow("lone surrogate at the end")
        << QStringLiteral("x") + QChar(0xD83D) << QByteArray("0200783f") << QStringLiteral("x?");
}

void BankTest::textBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    VERIFY_OK(storeText(1, text));
    QCOMPARE(fileBytes(bank::TextFile), recordFromHex(bytes));
    // The teacher's program checks lengths with encode() before saving: it must agree.
    QCOMPARE(bank::encode(text), QByteArray::fromHex(bytes).mid(2));
    const auto read = loadText(1);
    VERIFY_OK(read);
    QCOMPARE(read.value(), readBack);
}

// Texts are encoded one after another in a run: what one text lacks, or half a surrogate
// pair at its end, must not change the next.
void BankTest::encodingCarriesNothingOver() {
    const QString tak = QStringLiteral("Так");
    // The order of the list is the test: the plain word comes again after each awkward text. A
    // converter that kept the unpaired 0xD83D, for example, would spoil the word encoded right
    // after it, and a test of single texts would miss that.
    const QList<std::pair<QString, QByteArray>> texts = {{tak, "d2e0ea"}, {QStringLiteral("x") + QChar(0xD83D), "783f"},
                                                         {tak, "d2e0ea"}, {QStringLiteral("a😀b"), "613f62"},
                                                         {tak, "d2e0ea"}, {QStringLiteral("中ü"), "3f3f"},
                                                         {tak, "d2e0ea"}};
    for (const auto& [text, bytes] : texts) QCOMPARE(bank::encode(text), QByteArray::fromHex(bytes));
}

void BankTest::textLengthLimit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    // Rows come in pairs on either side of the limit of 126, the 128 bytes of a record less the
    // two of its length. The bytes column is the encoded size: 126 emoji are 252 code units yet
    // fit.
    const QString emoji = QStringLiteral("😀");
    QTest::newRow("126 letters") << QString(126, u'ж') << 126;
    QTest::newRow("124 letters and a line break") << QString(124, u'ж') + QStringLiteral("\r\n") << 126;
    QTest::newRow("126 emoji") << emoji.repeated(126) << 126;
    QTest::newRow("127 letters") << QString(127, u'ж') << 127;
    QTest::newRow("125 letters and a line break") << QString(125, u'ж') + QStringLiteral("\r\n") << 127;
    QTest::newRow("127 emoji") << emoji.repeated(127) << 127;
}

void BankTest::textLengthLimit() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    const QString earlier = QStringLiteral("Старе запитання");
    VERIFY_OK(storeText(1, earlier));
    VERIFY_OK(storeText(2, earlier));
    const QByteArray before = fileBytes(bank::TextFile);

    const bank::Status written = storeText(1, text);
    if (bytes <= bank::MaxTextBytes) {
        VERIFY_OK(written);
        const QByteArray after = fileBytes(bank::TextFile);
        QCOMPARE(after.left(2), QByteArray::fromHex("7e00"));
        QCOMPARE(after.mid(2, bank::MaxTextBytes), bank::encode(text));  // the record is full
        QCOMPARE(after.mid(bank::RecordLength), before.mid(bank::RecordLength));
        QCOMPARE(loadText(1).value().size(), bank::MaxTextBytes);  // one character a byte
        return;
    }
    QVERIFY(!written.ok());
    QCOMPARE(written.error().kind, Error::TooLong);
    QCOMPARE(written.error().bytes, 127);
    QCOMPARE(written.error().file, bank::TextFile);
    QVERIFY(bank::message(written.error()).contains(QStringLiteral("127")));
    QCOMPARE(fileBytes(bank::TextFile), before);
    QCOMPARE(loadText(1).value(), earlier);
}

// --- Files ---

void BankTest::openCreatesEmptyFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Access>("access");
    QTest::newRow("1.txt, read and write") << bank::CoordinateFile << Access::ReadWrite;
    QTest::newRow("2.txt, read and write") << bank::TextFile << Access::ReadWrite;
    // Read access is expected to create a missing file as well, which is why a reader without any
    // bank meets an empty one and not an open error.
    QTest::newRow("1.txt, read") << bank::CoordinateFile << Access::Read;
    QTest::newRow("2.txt, read") << bank::TextFile << Access::Read;
}

void BankTest::openCreatesEmptyFile() {
    QFETCH(QString, name);
    QFETCH(Access, access);
    QVERIFY(!QFile::exists(name));
    auto opened = File::open(name, access);
    VERIFY_OK(opened);
    File file = opened.take();
    QVERIFY(QFile::exists(name));
    QCOMPARE(sizeOf(name), 0);
    // Both kinds of read are tried on either file. Nothing in an empty file tells them apart, and
    // a record past the end is a success that gives 0 or an empty text.
    const auto coordinate = file.readCoordinate(1);
    VERIFY_OK(coordinate);
    QCOMPARE(coordinate.value(), std::int16_t(0));
    const auto text = file.readText(1);
    VERIFY_OK(text);
    QCOMPARE(text.value(), QString());
    VERIFY_OK(file.close());
    // Reading record 1 must not have brought it into being: the size is still 0 after the close.
    QCOMPARE(sizeOf(name), 0);
}

void BankTest::fileGrowsAndNeverShrinks() {
    const QByteArray coordinates = recordFromHex("b004").repeated(4), texts = recordFromHex("0300d2e0ea").repeated(4);
    QVERIFY(writeFile(bank::CoordinateFile, coordinates));
    QVERIFY(writeFile(bank::TextFile, texts));

    // Opening and closing an existing bank neither truncates nor clears it.
    VERIFY_OK(withFile(bank::CoordinateFile, Access::ReadWrite, [](File&) { return bank::Status(); }));
    VERIFY_OK(withFile(bank::TextFile, Access::ReadWrite, [](File&) { return bank::Status(); }));
    QCOMPARE(fileBytes(bank::CoordinateFile), coordinates);
    QCOMPARE(fileBytes(bank::TextFile), texts);

    VERIFY_OK(storeCoordinate(5, -120));
    VERIFY_OK(storeText(5, QStringLiteral("ні")));
    QCOMPARE(fileBytes(bank::CoordinateFile), coordinates + recordFromHex("88ff"));
    QCOMPARE(fileBytes(bank::TextFile), texts + recordFromHex("0200edb3"));

    // Rewriting an earlier record changes that record alone.
    VERIFY_OK(storeCoordinate(2, 7));
    QCOMPARE(sizeOf(bank::CoordinateFile), 640);
    QCOMPARE(fileBytes(bank::CoordinateFile).mid(bank::RecordLength, bank::RecordLength), recordFromHex("0700"));
}

void BankTest::readWhollyPastTheEnd_data() {
    QTest::addColumn<int>("record");
    // The file below holds 4000 records, 512000 bytes, so record 4001 begins exactly at its end,
    // 4002 leaves a gap, and the last row asks for an offset of about 128 million.
    QTest::newRow("4001") << 4001;
    QTest::newRow("4002") << 4002;
    QTest::newRow("far beyond") << 1000000;
}

void BankTest::readWhollyPastTheEnd() {
    QFETCH(int, record);
    const QByteArray coordinates = recordFromHex("b004").repeated(4000), texts = recordFromHex("0300d2e0ea").repeated(4000);
    QCOMPARE(coordinates.size(), 512000);
    QVERIFY(writeFile(bank::CoordinateFile, coordinates));
    QVERIFY(writeFile(bank::TextFile, texts));

    QCOMPARE(loadCoordinate(4000).value(), std::int16_t(1200));
    QCOMPARE(loadText(4000).value(), QStringLiteral("Так"));
    const auto coordinate = loadCoordinate(record);
    VERIFY_OK(coordinate);
    QCOMPARE(coordinate.value(), std::int16_t(0));
    const auto text = loadText(record);
    VERIFY_OK(text);
    QCOMPARE(text.value(), QString());
    QCOMPARE(fileBytes(bank::CoordinateFile), coordinates);
    QCOMPARE(fileBytes(bank::TextFile), texts);
}

void BankTest::shorterSaveLeavesLaterRecords() {
    const auto questions = [](int count, int sign, const QString& save) {
        QList<Question> all;
        for (int q = 1; q <= count; ++q) {
            // Values tell question, coordinate and save apart: coordinate 3 of question 2 is 203
            // in the first save and -203 in the second. None is 0, which would read as the end of
            // the bank.
            const auto at = [&](int c) { return std::int16_t(sign * (100 * q + c)); };
            all.append({{at(1), at(2), at(3), at(4)}, QStringLiteral("%1, запитання %2").arg(save).arg(q)});
        }
        return all;
    };
    const QList<Question> first = questions(5, 1, QStringLiteral("Перше")), second = questions(3, -1, QStringLiteral("Друге"));
    VERIFY_OK(save(first));
    VERIFY_OK(save(second));
    // Five questions make 20 records, 20 * 128 = 2560 bytes. The second save rewrites the first 12
    // and does not truncate.
    QCOMPARE(sizeOf(bank::CoordinateFile), 2560);
    QCOMPARE(sizeOf(bank::TextFile), 2560);

    for (int r = 1; r <= 20; ++r) {
        const int q = (r - 1) / 4;
        // Records 1 to 12 come from the second save, the others survive from the first. Record 14,
        // for example, gives q = 3 and index 1: coordinate 2 of the first save's question 4, which
        // is 402. The condition also keeps q within the three questions of the second list.
        const Question& expected = r <= 12 ? second[q] : first[q];
        QCOMPARE(loadCoordinate(r).value(), expected.rectangle[(r - 1) % 4]);
        QCOMPARE(loadText(r).value(), expected.text);
    }
    // Where a reader stops: the first coordinate that reads 0, after five questions.
    QCOMPARE(loadCoordinate(21).value(), std::int16_t(0));
}

void BankTest::savesKnownBank() {
    VERIFY_OK(save(knownQuestions()));
    QCOMPARE(fileBytes(bank::CoordinateFile), fileBytes(fixture(bank::CoordinateFile)));
    QCOMPARE(fileBytes(bank::TextFile), fileBytes(fixture(bank::TextFile)));
}

void BankTest::loadsKnownBank() {
    // Reads the hand-made files and not a fresh save, so loading is checked apart from writing.
    QVERIFY(copyFixture());
    int r = 0;
    for (const Question& question : knownQuestions()) {
        for (const std::int16_t coordinate : question.rectangle) {
            ++r;
            QCOMPARE(loadCoordinate(r).value(), coordinate);
            QCOMPARE(loadText(r).value(), question.text);
        }
    }
    // The two questions fill eight records. The ninth is past the end and reads 0, where a reader
    // stops.
    QCOMPARE(loadCoordinate(r + 1).value(), std::int16_t(0));
}

// --- Failures ---

// A bank file out of reach: taken by something that is no regular file, or behind a path that
// cannot be followed.
void BankTest::openFailures_data() {
    QTest::addColumn<Broken>("obstacle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Access>("access");
    QTest::addColumn<QString>("reason");
    const QString fifo = QStringLiteral("це канал (FIFO), а не звичайний файл");
    const QString device = QStringLiteral("це пристрій, а не звичайний файл");
    const QString socket = QStringLiteral("це сокет, а не звичайний файл");
    const QString loop = QStringLiteral("забагато символьних посилань, можливо, посилання по колу");
    for (const auto& [how, access] : {std::pair{"read and write", Access::ReadWrite}, std::pair{"read", Access::Read}}) {
        QTest::addRow("name is a folder, %s", how)
            << Broken::Folder << bank::CoordinateFile << access << QStringLiteral("це тека, а не файл");
        QTest::addRow("parent is a file, %s", how)
            << Broken::ParentIsFile << QStringLiteral("plain/1.txt") << access << QStringLiteral("частина шляху — не тека");
        if (!asRoot_)
            QTest::addRow("folder not writable, %s", how)
                << Broken::FolderLocked << QStringLiteral("locked/2.txt") << access << QStringLiteral("немає дозволу на доступ");
        // None of these may keep the program waiting.
        QTest::addRow("FIFO, %s", how) << Broken::Fifo << bank::CoordinateFile << access << fifo;
        QTest::addRow("device, %s", how) << Broken::Device << bank::TextFile << access << device;
        QTest::addRow("socket, %s", how) << Broken::Socket << bank::CoordinateFile << access << socket;
        QTest::addRow("link to itself, %s", how) << Broken::LinkLoop << bank::TextFile << access << loop;
    }
    if (!asRoot_)
        QTest::newRow("file not writable") << Broken::NotWritable << bank::TextFile << Access::ReadWrite
                                           << QStringLiteral("немає дозволу на доступ");
    if (QFileInfo(QCoreApplication::applicationFilePath()).isWritable())  // else refused for want of permission
        QTest::newRow("a running program") << Broken::RunningProgram << bank::CoordinateFile << Access::ReadWrite
                                           << QStringLiteral("файл зайнятий іншою програмою");
}

void BankTest::openFailures() {
    QFETCH(Broken, obstacle);
    QFETCH(QString, name);
    QFETCH(Access, access);
    QFETCH(QString, reason);
    QVERIFY(faults::breakFile(obstacle, name));
    const bool regular = QFileInfo(name).isFile() && !QFileInfo(name).isSymLink();
    const QByteArray before = regular ? fileBytes(name) : QByteArray();

    const auto opened = File::open(name, access);
    QVERIFY(!opened.ok());
    const Error& error = opened.error();
    QCOMPARE(error.kind, Error::Open);
    QCOMPARE(error.file, name);
    QCOMPARE(error.reason, reason);
    QCOMPARE(bank::message(error), QStringLiteral("Не вдалося відкрити файл «%1»: %2").arg(name, reason));
    if (regular) QCOMPARE(fileBytes(name), before);
}

void BankTest::writeFailures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Access>("access");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("errnum");
    QTest::addColumn<int>("room");  // bytes of record 2 that a file-size limit lets in
    QTest::newRow("coordinate through read access") << bank::CoordinateFile << Access::Read << false << EBADF << 0;
    QTest::newRow("text through read access") << bank::TextFile << Access::Read << true << EBADF << 0;
    QTest::newRow("coordinate past a file-size limit") << bank::CoordinateFile << Access::ReadWrite << false << EFBIG << 0;
    QTest::newRow("text past a file-size limit") << bank::TextFile << Access::ReadWrite << true << EFBIG << 0;
    // The part of the record that fits is in the file, and the error says how much.
    QTest::newRow("coordinate, a limit within it") << bank::CoordinateFile << Access::ReadWrite << false << EFBIG << 1;
    QTest::newRow("text, a limit within it") << bank::TextFile << Access::ReadWrite << true << EFBIG << 100;
}

void BankTest::writeFailures() {
    QFETCH(QString, name);
    QFETCH(Access, access);
    QFETCH(bool, text);
    QFETCH(int, errnum);
    QFETCH(int, room);
    const QByteArray before = recordFromHex("0300d2e0ea");
    QVERIFY(writeFile(name, before));

    auto opened = File::open(name, access);
    VERIFY_OK(opened);
    File file = opened.take();
    std::optional<faults::FileSizeLimit> limit;
    if (errnum == EFBIG) QVERIFY(limit.emplace(bank::RecordLength + room).ok());
    const bank::Status written = text ? file.writeText(2, QStringLiteral("Так")) : file.writeCoordinate(2, 1200);
    QVERIFY(!written.ok());
    QCOMPARE(written.error().kind, Error::Write);
    QCOMPARE(written.error().file, name);
    QCOMPARE(written.error().errnum, errnum);
    QCOMPARE(written.error().reason, bank::reason(errnum));
    QVERIFY(bank::message(written.error()).contains(written.error().reason));
    QCOMPARE(written.error().written, room);
    VERIFY_OK(file.close());
    const QByteArray record = text ? recordFromHex("0300d2e0ea") : recordFromHex("b004");
    QCOMPARE(fileBytes(name), before + record.left(room));
}

// The reasons a user meets read in Ukrainian whatever the locale; the rest as the system
// words them.
void BankTest::reasonsInUkrainian_data() {
    QTest::addColumn<int>("errnum");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ENOENT") << ENOENT << QStringLiteral("немає такого файлу або теки");
    QTest::newRow("EACCES") << EACCES << QStringLiteral("немає дозволу на доступ");
    QTest::newRow("EPERM") << EPERM << QStringLiteral("дію не дозволено");
    QTest::newRow("EISDIR") << EISDIR << QStringLiteral("це тека, а не файл");
    QTest::newRow("ENOTDIR") << ENOTDIR << QStringLiteral("частина шляху — не тека");
    QTest::newRow("ENOSPC") << ENOSPC << QStringLiteral("на диску не лишилося місця");
    QTest::newRow("EDQUOT") << EDQUOT << QStringLiteral("вичерпано дозволене вам місце на диску");
    QTest::newRow("EROFS") << EROFS << QStringLiteral("диск доступний лише для читання");
    QTest::newRow("EFBIG") << EFBIG << QStringLiteral("файл досяг найбільшого дозволеного розміру");
    QTest::newRow("ELOOP") << ELOOP << QStringLiteral("забагато символьних посилань, можливо, посилання по колу");
    QTest::newRow("EIO") << EIO << QStringLiteral("збій читання чи запису на диску");
    QTest::newRow("EMFILE") << EMFILE << QStringLiteral("програма відкрила забагато файлів");
    QTest::newRow("ENFILE") << ENFILE << QStringLiteral("у системі відкрито забагато файлів");
    QTest::newRow("ETXTBSY") << ETXTBSY << QStringLiteral("файл зайнятий іншою програмою");
    QTest::newRow("any other, as the system words it") << EXDEV << QStringLiteral("Invalid cross-device link");
}

void BankTest::reasonsInUkrainian() {
    QFETCH(int, errnum);
    QFETCH(QString, reason);
    // The system's words are read in the C locale, whatever locale the test runs in.
    const QByteArray locale = std::setlocale(LC_MESSAGES, nullptr);
    QVERIFY(std::setlocale(LC_MESSAGES, "C"));
    const QString given = bank::reason(errnum);
    std::setlocale(LC_MESSAGES, locale.constData());
    QCOMPARE(given, reason);
}

void BankTest::readAccessOpensBankNotWritable() {
    QVERIFY(copyFixture());
    const QByteArray before = fileBytes(bank::TextFile);
    QVERIFY(QFile::setPermissions(bank::CoordinateFile, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(bank::TextFile, QFile::ReadOwner));
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner));
    if (!asRoot_) QCOMPARE(File::open(bank::CoordinateFile).error().kind, Error::Open);

    QCOMPARE(loadCoordinate(5).value(), std::int16_t(-120));
    QCOMPARE(loadText(5).value(), knownQuestions()[1].text);
    QCOMPARE(fileBytes(bank::TextFile), before);
}

// --- Damaged files ---

void BankTest::damagedFilesReadDeterministically_data() {
    // The same bytes are read as "1.txt" for the coordinate and as "2.txt" for the text.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("coordinate");
    QTest::addColumn<QString>("text");
    // An intact first record, so the damage in the next three rows lies in record 2, from byte 128
    // on.
    const QByteArray whole = recordFromHex("0300d2e0ea");
    // The length says 5 but only two bytes follow. The text is what is there, and the coordinate
    // reads the same two leading bytes as 5.
    QTest::newRow("cut short in the text") << whole + QByteArray::fromHex("0500cfe8") << 2 << 5 << QStringLiteral("Пи");
    // Only the low byte of the value exists. The missing high byte counts as zero, so the
    // coordinate is 5, and no bytes are left for the text.
    QTest::newRow("cut short in the length") << whole + QByteArray::fromHex("05") << 2 << 5 << QString();
    // The file ends at byte 132, inside record 2, and record 3 would begin at 256, so it reads
    // like any record past the end.
    QTest::newRow("record behind a cut-short one") << whole + QByteArray::fromHex("0500cfe8") << 3 << 0 << QString();
    // The record behind differs from the run of a's, so a read that trusted a length above 126
    // would bring foreign bytes into the text.
    const QByteArray a126 = QByteArray(bank::MaxTextBytes, 'a'), next = recordFromHex("0100") + "b";
    // The same two bytes mean -1 as a signed coordinate, while as a text length they are cut to
    // the 126 bytes the record can hold.
    QTest::newRow("length 0xFFFF") << QByteArray::fromHex("ffff") + a126 + next << 1 << -1 << QString(a126);
    QTest::newRow("length 127") << QByteArray::fromHex("7f00") + a126 + next << 1 << 127 << QString(a126);
    // 0x64 is 100, a length the record could hold, but the file ends after three letters, and
    // those three are the text.
    QTest::newRow("length past the end of the file") << QByteArray::fromHex("6400d2e0ea") << 1 << 100 << QStringLiteral("Так");
    // 2 + 3 + 123 = 128 bytes: the length alone decides where the text ends, whatever the filler
    // holds.
    QTest::newRow("filler not zero") << QByteArray::fromHex("0300d2e0ea") + QByteArray(123, 'Z') << 1 << 3
                                     << QStringLiteral("Так");
}

void BankTest::damagedFilesReadDeterministically() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, record);
    QFETCH(int, coordinate);
    QFETCH(QString, text);
    QVERIFY(writeFile(bank::CoordinateFile, bytes));
    QVERIFY(writeFile(bank::TextFile, bytes));
    for (int pass = 0; pass < 2; ++pass) {
        const auto readCoordinate = loadCoordinate(record);
        VERIFY_OK(readCoordinate);
        QCOMPARE(int(readCoordinate.value()), coordinate);
        const auto readText = loadText(record);
        VERIFY_OK(readText);
        QCOMPARE(readText.value(), text);
    }
    QCOMPARE(fileBytes(bank::CoordinateFile), bytes);
    QCOMPARE(fileBytes(bank::TextFile), bytes);
}

// The guiless main sets up a QCoreApplication, so the tests need no display, and
// applicationFilePath() has an application object to ask.
QTEST_GUILESS_MAIN(BankTest)
#include "bank_test.moc"
