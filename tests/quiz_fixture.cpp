/*
 * Sets up what a test of the pupil's window needs and then drives that window with clicks and
 * timer ticks. Folder makes a scratch directory current, so the relative names of the bank and the
 * picture lead into it; the bank is written there one record at a time, and only then does Window
 * run Form_Load. A test therefore needs folder, bank and window in that order, and cleanup goes
 * the other way. The click helpers turn window twips into picture pixels: 15 twips to a pixel,
 * with the picture's top at 600.
 */
#include "quiz_fixture.h"

#include "bank.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>

namespace quiztest {

Folder::Folder() : previous_(QDir::currentPath()) {
    // The directory change comes last in the chain, so a failed copy leaves the working directory
    // as it was.
    ok_ = dir_.isValid() && QDir(dir_.path()).mkdir(QStringLiteral("мал")) &&
          QFile::copy(QStringLiteral(SAMPLE_DIR "/мал/1.jpg"), dir_.filePath(QStringLiteral("мал/1.jpg"))) &&
          QDir::setCurrent(dir_.path());
}

// This body runs before dir_ is destroyed, so the folder is no longer the current one when it is
// removed.
Folder::~Folder() { QDir::setCurrent(previous_); }

namespace {

bool writeInto(const QString& name, int record, const auto& write) {
    auto opened = bank::File::open(name);
    if (!opened.ok()) return false;
    bank::File file = opened.take();
    // A failed close counts as a failed write.
    return write(file, record).ok() && file.close().ok();
}

// Record r of "1.txt", and of "2.txt" when there is a text.
bool writeRecord(int record, std::int16_t coordinate, const QString* text) {
    if (!writeInto(bank::CoordinateFile, record, [&](bank::File& f, int r) { return f.writeCoordinate(r, coordinate); }))
        return false;
    return !text || writeInto(bank::TextFile, record, [&](bank::File& f, int r) { return f.writeText(r, *text); });
}

}  // namespace

bool writeBank(const QList<Question>& questions) {
    for (int q = 1; q <= questions.size(); ++q) {
        const Question& question = questions[q - 1];
        // The order here decides the record: Y1 of question 2 is corner 3, so it goes to record 7.
        const std::int16_t corners[] = {question.x1, question.x2, question.Y1, question.y2};
        for (int c = 1; c <= 4; ++c)
            if (!writeRecord(bank::recordNumber(q, c), corners[c - 1], &question.text)) return false;
    }
    return true;
}

bool writeCoordinates(const QList<std::int16_t>& records) {
    for (int r = 1; r <= records.size(); ++r)
        if (!writeRecord(r, records[r - 1], nullptr)) return false;
    return true;
}

// Ten to a row, 60 x 30 pixels each with room between, all on the picture.
QList<Question> numberedQuestions(int n) {
    QList<Question> questions;
    for (int q = 1; q <= n; ++q) {
        // Question 25 gets column 4 and row 2, so x1 = 6000 and Y1 = 2250. Rows repeat after 120
        // questions: question 121 has the rectangle of question 1.
        const int column = (q - 1) % 10, row = (q - 1) / 10 % 12;
        const auto x1 = std::int16_t(15 * (20 + 95 * column)), Y1 = std::int16_t(600 + 15 * (10 + 50 * row));
        questions.append({x1, std::int16_t(x1 + 15 * 60), Y1, std::int16_t(Y1 + 15 * 30), QStringLiteral("Запитання %1").arg(q)});
    }
    return questions;
}

Window::Window() {
    w->Timer1.stop();
    // The reporter captures this, so a Window must stay where it was built.
    w->setReporter([this](const QString& message) { messages << message; });
}

bool Window::open() {
    if (!w->Form_Load()) return false;
    w->show();
    return QTest::qWaitForWindowExposed(w.get());
}

void clickPicture(quiz::Form1& w, int xTwips, int yTwips, Qt::MouseButton button) {
    QTest::mouseClick(w.Image1, button, {}, QPoint(xTwips / 15, (yTwips - 600) / 15));
}

void pressPicture(quiz::Form1& w, QPointF twips) {
    // QTest::mouseClick takes whole pixels, so the events are built by hand.
    const QPointF local(twips.x() / 15, (twips.y() - 600) / 15);
    QMouseEvent press(QEvent::MouseButtonPress, local, w.Image1->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w.Image1, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, w.Image1->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w.Image1, &release);
}

void answerRight(quiz::Form1& w) {
    const auto& c = w.koord[w.kk];
    clickPicture(w, (c[1] + c[2]) / 2, (c[3] + c[4]) / 2);
}

void answerWrong(quiz::Form1& w) {
    const auto& c = w.koord[w.kk];
    // Two pixels past the larger corner, as corners may be stored in reverse; 15360 and 9975 are
    // the picture's right and bottom edges.
    const int right = std::max(c[1], c[2]) + 30, bottom = std::max(c[3], c[4]) + 30;
    if (right < 15360 && bottom < 9975)
        clickPicture(w, right, bottom);
    else
        clickPicture(w, 30, 630);
}

void tick(quiz::Form1& w, int n) {
    for (int t = 0; t < n; ++t) w.Timer1_Timer();
}

void WindowTest::init() {
    folder = std::make_unique<Folder>();
    QVERIFY(folder->ok());
}

void WindowTest::cleanup() {
    window.reset();
    folder.reset();
}

bool WindowTest::open(const QList<Question>& questions) {
    if (!writeBank(questions)) return false;
    window = std::make_unique<Window>();
    return window->open();
}

void WindowTest::press() { QTest::mouseClick(w().Command2, Qt::LeftButton); }

}  // namespace quiztest
