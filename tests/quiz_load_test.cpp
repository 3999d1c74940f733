// Loading the question bank at start-up: where it stops, what it keeps, and the failures
// that end the program.

#include "bank.h"
#include "design.h"
#include "faults.h"
#include "photo.h"
#include "quiz_fixture.h"
#include "support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <unistd.h>

using quiz::Form1;
using namespace quiztest;
using faults::Broken;
using support::fileBytes;

namespace {

// n complete questions' coordinates, none of them 0, then whatever follows.
QList<std::int16_t> completeQuestions(int n, const QList<std::int16_t>& after = {}) {
    // The values run 101, 102 and so on, all different, so a coordinate kept in the wrong slot of
    // koord shows up in the comparison.
    QList<std::int16_t> records;
    for (int r = 1; r <= 4 * n; ++r) records << std::int16_t(100 + r);
    return records + after;
}

}  // namespace

// Each test makes its own Window instead of using WindowTest, because it must prepare or damage
// the files first and some loads are meant to fail. The local Window is gone when the test
// returns, before cleanup removes the folder.
class QuizLoadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Folder> folder;

private slots:
    // Qt Test calls this before every data row as well, so files broken by one row never reach the
    // next.
    void init() {
        folder = std::make_unique<Folder>();
        QVERIFY(folder->ok());
    }
    void cleanup() { folder.reset(); }

    void whereLoadingStops_data();
    void whereLoadingStops();
    void missingBankCreatedEmpty();
    void keepsRectanglesAndTexts();
    void textOfTheStoppingRecordIsRead();
    void shortOrAbsentTextFile_data();
    void shortOrAbsentTextFile();
    void recordsOfAnEarlierLongerSave();
    void atMostAHundredQuestions_data();
    void atMostAHundredQuestions();
    void failures_data();
    void failures();
    void missingPictureAfterTheBank();
    void hugePhoto_data();
    void hugePhoto();
    void tooLargePicture_data();
    void tooLargePicture();
};

// k is the question and i the coordinate at which loading stopped; schet is the number of
// questions that count. A stop comes from a coordinate of 0 or from the end of the file.
void QuizLoadTest::whereLoadingStops_data() {
    QTest::addColumn<QList<std::int16_t>>("records");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("schet");
    QTest::newRow("empty bank") << QList<std::int16_t>{} << 1 << 1 << 0;
    QTest::newRow("first coordinate 0") << QList<std::int16_t>{0, 900, 1200, 2000} << 1 << 1 << 0;
    // Records 1 to 4 are complete and record 5 does not exist, so the load stops at coordinate 1
    // of question 2.
    QTest::newRow("one question") << completeQuestions(1) << 2 << 1 << 1;
    QTest::newRow("five questions") << completeQuestions(5) << 6 << 1 << 5;
    QTest::newRow("99 questions") << completeQuestions(99) << 100 << 1 << 99;
    QTest::newRow("question 3, coordinate 2 is 0") << completeQuestions(2, {300, 0, 900, 1000}) << 3 << 2 << 2;
    QTest::newRow("question 3, coordinate 3 is 0") << completeQuestions(2, {300, 600, 0, 1000}) << 3 << 3 << 2;
    // Here the zero is record 12, the last of question 3, and the question still counts: schet is
    // 3. A zero in coordinate 2 or 3 leaves it at 2.
    QTest::newRow("question 3, coordinate 4 is 0") << completeQuestions(2, {300, 600, 900, 0}) << 3 << 4 << 3;
    // The four good records of question 4 are not reached, because the load does not look past the
    // first zero.
    QTest::newRow("a zero after it ends the bank there") << completeQuestions(2, {0, 600, 900, 1000, 1, 2, 3, 4}) << 3 << 1 << 2;
    // Only 0 ends the bank; negative values and both limits of the 16-bit range are ordinary
    // coordinates. The 5 is record 5, so the stop comes at the absent record 6: k = 2, i = 2.
    QTest::newRow("negative coordinates") << QList<std::int16_t>{-120, -1, -32768, 32767, 5} << 2 << 2 << 1;
}

void QuizLoadTest::whereLoadingStops() {
    QFETCH(QList<std::int16_t>, records);
    QFETCH(int, k);
    QFETCH(int, i);
    QFETCH(int, schet);
    QVERIFY(writeCoordinates(records));
    Window window;
    QVERIFY(window.open());
    QCOMPARE(window.w->k, k);
    QCOMPARE(window.w->i, i);
    QCOMPARE(window.w->schet, schet);
    // Every record read is kept, the stopping one included; nothing beyond it.
    const int read = 4 * (k - 1) + i;
    // Record r belongs in koord[(r - 1) / 4 + 1][(r - 1) % 4 + 1]: record 10 is koord[3][2]. The
    // four slots after the last record read must still be 0. With 99 questions, read is 397 while
    // the file has 396 records, so the stopping record itself is expected as 0; the check then
    // ends at koord[101][1].
    for (int r = 1; r <= read + 4; ++r)
        QCOMPARE(window.w->koord[(r - 1) / 4 + 1][(r - 1) % 4 + 1],
                 r <= read && r <= records.size() ? records[r - 1] : std::int16_t(0));
    QVERIFY(window.messages.isEmpty());
}

void QuizLoadTest::missingBankCreatedEmpty() {
    Window window;
    QVERIFY(window.open());
    // Nothing was written beforehand, so Form_Load itself must have created both files.
    for (const QString& name : {bank::CoordinateFile, bank::TextFile}) {
        QVERIFY(QFileInfo::exists(name));
        QCOMPARE(QFileInfo(name).size(), 0);
    }
    QCOMPARE(window.w->k, std::int16_t(1));
    QCOMPARE(window.w->i, std::int16_t(1));
    QCOMPARE(window.w->schet, std::int16_t(0));
    QCOMPARE(window.w->Command2->caption(), QStringLiteral("Запитання №1"));
    QCOMPARE(window.w->Image1->picture().size(), QSize(1024, 625));
    // isHidden asks whether the picture itself was hidden, whatever the state of its window.
    QVERIFY(window.w->Image1->isHidden());
    QCOMPARE(window.w->Label6->caption(), ui::dateText());
}

void QuizLoadTest::keepsRectanglesAndTexts() {
    // The second rectangle has both pairs of corners reversed, and must come back that way, not
    // put in order. The third runs to the picture's right and bottom edges, and its text has a
    // line break that must survive.
    const QList<Question> questions{{300, 900, 1200, 1800, QStringLiteral("Де сонце?")},
                                    {4500, 3000, 6000, 5000, QStringLiteral("Покажи будинок")},
                                    {15, 15360, 615, 9975, QStringLiteral("Рядок один\r\nРядок два")}};
    QVERIFY(writeBank(questions));
    // Taken before the load, so that the comparison at the end would reveal any byte it changed.
    const QByteArray coordinates = fileBytes(bank::CoordinateFile), texts = fileBytes(bank::TextFile);
    Window window;
    QVERIFY(window.open());
    QCOMPARE(window.w->schet, std::int16_t(3));
    for (int q = 1; q <= 3; ++q) {
        const Question& question = questions[q - 1];
        QCOMPARE(window.w->koord[q][1], question.x1);
        QCOMPARE(window.w->koord[q][2], question.x2);
        QCOMPARE(window.w->koord[q][3], question.Y1);
        QCOMPARE(window.w->koord[q][4], question.y2);
        QCOMPARE(window.w->zap[q], question.text);
    }
    QVERIFY(window.w->zap[4].isEmpty());
    // The quiz only reads the bank.
    QCOMPARE(fileBytes(bank::CoordinateFile), coordinates);
    QCOMPARE(fileBytes(bank::TextFile), texts);
}

void QuizLoadTest::textOfTheStoppingRecordIsRead() {
    QList<Question> questions = numberedQuestions(3);
    // The zero goes into record 10, while question 3 keeps its text in records 9 to 12. The text
    // arrives in zap[3] although schet stays at 2, so a filled zap entry does not mean that the
    // question counts.
    questions[2].x2 = 0;  // question 3 stops loading at its coordinate 2
    QVERIFY(writeBank(questions));
    Window window;
    QVERIFY(window.open());
    QCOMPARE(window.w->schet, std::int16_t(2));
    QCOMPARE(window.w->zap[3], QStringLiteral("Запитання 3"));
}

// Only the coordinates decide where the bank ends.
void QuizLoadTest::shortOrAbsentTextFile_data() {
    QTest::addColumn<int>("texts");  // questions whose texts "2.txt" holds; -1 absent
    QTest::newRow("absent") << -1;
    QTest::newRow("empty") << 0;
    QTest::newRow("two of four") << 2;
}

void QuizLoadTest::shortOrAbsentTextFile() {
    QFETCH(int, texts);
    QVERIFY(writeBank(numberedQuestions(4)));
    QVERIFY(QFile::remove(bank::TextFile));
    // For two texts, this writes the same coordinates over records 1 to 8 again. "1.txt" keeps its
    // four questions, while the new "2.txt" ends after question 2.
    if (texts >= 0) QVERIFY(writeBank(numberedQuestions(texts)));
    Window window;
    QVERIFY(window.open());
    QCOMPARE(window.w->k, std::int16_t(5));
    QCOMPARE(window.w->i, std::int16_t(1));
    QCOMPARE(window.w->schet, std::int16_t(4));
    // With texts at -1 the condition fails for every q, so all four texts must be empty.
    for (int q = 1; q <= 4; ++q) QCOMPARE(window.w->zap[q], q <= texts ? QStringLiteral("Запитання %1").arg(q) : QString());
}

void QuizLoadTest::recordsOfAnEarlierLongerSave() {
    QVERIFY(writeBank(numberedQuestions(5)));
    QList<Question> later = numberedQuestions(3);
    for (Question& q : later) q.text += QStringLiteral(" (нове)");
    // Saving three questions over five rewrites records 1 to 12 and leaves 13 to 20 in place.
    // Questions 4 and 5 of the earlier save therefore still load, with their old texts.
    QVERIFY(writeBank(later));
    Window window;
    QVERIFY(window.open());
    QCOMPARE(window.w->schet, std::int16_t(5));
    QCOMPARE(window.w->zap[3], QStringLiteral("Запитання 3 (нове)"));
    QCOMPARE(window.w->zap[5], QStringLiteral("Запитання 5"));
}

void QuizLoadTest::atMostAHundredQuestions_data() {
    QTest::addColumn<int>("questions");
    QTest::newRow("100") << 100;
    QTest::newRow("120") << 120;
}

void QuizLoadTest::atMostAHundredQuestions() {
    QFETCH(int, questions);
    QVERIFY(writeBank(numberedQuestions(questions)));
    Window window;
    QVERIFY(window.open());
    // Both counters stand one past their last value, 100 and 4: the load ran to its full length. A
    // stop at a zero or at the end of the file leaves i between 1 and 4, as the 99-question row
    // above shows.
    QCOMPARE(window.w->k, std::int16_t(101));
    QCOMPARE(window.w->i, std::int16_t(5));
    QCOMPARE(window.w->schet, std::int16_t(100));
    QCOMPARE(window.w->zap[100], QStringLiteral("Запитання 100"));
    // Records 401 onward are never read.
    QVERIFY(window.w->zap[101].isEmpty());
    QCOMPARE(window.w->koord[101][1], std::int16_t(0));
}

// A bank file or a picture that cannot be read: one message naming the file and its true
// reason, in Ukrainian, and a load that tells the program to end. None of them waits.
void QuizLoadTest::failures_data() {
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The first place takes the file name and the second the reason. Opening and reading have
    // separate wordings, so a row also checks at which of the two steps the load failed.
    const QString open = QStringLiteral("Не вдалося відкрити файл «%1»: %2.");
    const QString read = QStringLiteral("Не вдалося прочитати файл «%1»: %2.");
    const QString picture = QStringLiteral("Не вдалося завантажити малюнок вікторини «мал/1.jpg»: %1.");
    const QString loop = QStringLiteral("забагато символьних посилань, можливо, посилання по колу");
    const QString folder = QStringLiteral("це тека, а не файл"), fifo = QStringLiteral("це канал (FIFO), а не звичайний файл");
    for (const char* name : {"1.txt", "2.txt"}) {
        const QString file = QString::fromLatin1(name);
        QTest::addRow("%s cannot be opened", name) << Broken::LinkLoop << file << open.arg(file, loop);
        QTest::addRow("%s is a folder", name) << Broken::Folder << file << open.arg(file, folder);
        // The reason comes from bank::reason, so this row checks that the error is passed on and
        // not how it is worded.
        QTest::addRow("%s cannot be read", name) << Broken::ReadFails << file << read.arg(file, bank::reason(EIO));
        // Opening a FIFO for reading normally blocks until something opens it for writing, so a
        // load that simply opened it would hang here.
        QTest::addRow("%s is a FIFO", name) << Broken::Fifo << file << open.arg(file, fifo);
        QTest::addRow("%s is a device", name)
            << Broken::Device << file << open.arg(file, QStringLiteral("це пристрій, а не звичайний файл"));
    }
    const QString jpg = QStringLiteral("мал/1.jpg");
    // A missing folder and a missing file are told apart, so the message points at what has to be
    // restored.
    QTest::newRow("picture folder missing") << Broken::Absent << QStringLiteral("мал")
                                            << picture.arg(QStringLiteral("теки «мал» немає"));
    QTest::newRow("picture missing") << Broken::Absent << jpg << picture.arg(QStringLiteral("файлу немає"));
    QTest::newRow("picture folder is a file") << Broken::ParentIsFile << jpg << picture.arg(QStringLiteral("«мал» — не тека"));
    if (::geteuid() != 0)  // root reads it all the same
        QTest::newRow("picture not readable")
            << Broken::NotReadable << jpg << picture.arg(QStringLiteral("немає дозволу його прочитати"));
    QTest::newRow("picture is a folder") << Broken::Folder << jpg << picture.arg(QStringLiteral("на місці файлу — тека"));
    QTest::newRow("picture is a FIFO") << Broken::Fifo << jpg << picture.arg(QStringLiteral("це не звичайний файл"));
    QTest::newRow("not a picture") << Broken::Text << jpg
                                   << picture.arg(QStringLiteral("це не малюнок або його формат невідомий"));
    // Unlike a text or an empty file, a truncated picture is still recognised as one, so it is
    // reported as damaged and not as an unknown format.
    QTest::newRow("picture cut short") << Broken::CutShort << jpg << picture.arg(QStringLiteral("малюнок пошкоджений"));
    QTest::newRow("picture empty") << Broken::Empty << jpg
                                   << picture.arg(QStringLiteral("це не малюнок або його формат невідомий"));
}

void QuizLoadTest::failures() {
    QFETCH(Broken, broken);
    QFETCH(QString, name);
    QFETCH(QString, message);
    // The bank is written while the files are still whole, since writeBank opens both of them
    // itself. Apart from the one file broken next, everything is in order, so the message can only
    // be about that file.
    QVERIFY(writeBank(numberedQuestions(2)));
    QVERIFY(faults::breakFile(broken, name));
    Window window;
    // Form_Load is called directly because Window::open also returns false when the window is not
    // exposed, which would hide the cause.
    QVERIFY(!window.w->Form_Load());
    // Comparing the whole list also proves that there was exactly one message.
    QCOMPARE(window.messages, QStringList{message + QStringLiteral("\nВікторину не можна почати.")});
}

// The bank is read before the picture: absent bank files exist afterwards, empty, and the
// steps after the picture are not carried out.
void QuizLoadTest::missingPictureAfterTheBank() {
    QVERIFY(QFile::remove(QStringLiteral("мал/1.jpg")));
    Window window;
    QVERIFY(!window.w->Form_Load());
    QCOMPARE(window.messages.size(), 1);
    QCOMPARE(QFileInfo(bank::CoordinateFile).size(), 0);
    QCOMPARE(QFileInfo(bank::TextFile).size(), 0);
    // The button's caption is set before the picture is loaded, so it is already in place after
    // the failure.
    QCOMPARE(window.w->Command2->caption(), QStringLiteral("Запитання №1"));
    // Hiding the picture and putting the date into Label6 come after it, so both are still as the
    // window was built.
    QVERIFY(!window.w->Image1->isHidden());
    QCOMPARE(window.w->Label6->caption(), QStringLiteral("Label6"));
}

// A camera's photo far above Qt's decoding limit is read at the size it is shown; a PNG,
// which Qt decodes whole, loads up to the limit itself.
void QuizLoadTest::hugePhoto_data() {
    QTest::addColumn<bool>("png");
    // 108 million pixels at 4 bytes each would take over 400 MB if decoded whole, so this loads
    // only when the decoder is asked for a reduced size.
    QTest::newRow("a camera's JPEG, 12000 x 9000") << false;
    // 8192 x 4096 pixels at 4 bytes each are exactly 128 MiB, so the limit itself is still
    // allowed; tooLargePicture adds one row of pixels.
    QTest::newRow("a PNG at the limit, 8192 x 4096") << true;
}

void QuizLoadTest::hugePhoto() {
    QFETCH(bool, png);
    const QString file = QStringLiteral("мал/1.jpg");
    QVERIFY(png ? photo::writeGreyPng(file, 8192, 4096) : photo::writeHugePhoto(file));
    QVERIFY(writeBank(numberedQuestions(2)));
    Window window;
    QVERIFY(window.w->Form_Load());
    QVERIFY(window.messages.isEmpty());
    // The picture is kept at the widget's size in device pixels, which on a scaled display is more
    // than its logical size.
    QCOMPARE(window.w->Image1->picture().size(), window.w->Image1->size() * window.w->Image1->devicePixelRatioF());
    QCOMPARE(window.w->schet, 2);
}

// Past Qt's limit on a decoded picture, whose default, 128 MiB, has a JPEG shown at an eighth of
// its size each way: the message says so, and how large a picture may be.
void QuizLoadTest::tooLargePicture_data() {
    QTest::addColumn<bool>("png");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("limit");
    // The limit is 33,554,432 decoded pixels. An eighth each way allows 64 times as many,
    // 2,147,483,648, hence 2147 million. This picture has 3600 million, and even at an eighth,
    // 7500 x 7500, it needs 56 million.
    QTest::newRow("JPEG too large") << false << QSize(60000, 60000) << QStringLiteral("2147");
    // One row of pixels over the limit. A PNG gets no reduction while decoding, so the message
    // gives the plain 33 million, rounded down.
    QTest::newRow("PNG too large") << true << QSize(8192, 4097) << QStringLiteral("33");
}

void QuizLoadTest::tooLargePicture() {
    QFETCH(bool, png);
    QFETCH(QSize, size);
    QFETCH(QString, limit);
    // Both writers need the same signature, because the conditional picks one function pointer.
    const auto write = png ? photo::writeGreyPng : photo::writeGreyJpeg;
    QVERIFY(write(QStringLiteral("мал/1.jpg"), size.width(), size.height()));
    QVERIFY(writeBank(numberedQuestions(2)));
    Window window;
    QVERIFY(!window.w->Form_Load());
    // Each arg call fills the lowest numbered place still left, so width, height and limit must
    // come in this order.
    const QString reason = QStringLiteral("малюнок завеликий (%1 × %2 пікселів), а прочитати можна щонайбільше %3 млн пікселів")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(limit);
    QCOMPARE(
        window.messages,
        QStringList{
            QStringLiteral("Не вдалося завантажити малюнок вікторини «мал/1.jpg»: %1.\nВікторину не можна почати.").arg(reason)});
}

QTEST_MAIN(QuizLoadTest)
#include "quiz_load_test.moc"
