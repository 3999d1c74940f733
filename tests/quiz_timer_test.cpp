// The countdown disc and the clock, tick by tick.

#include "design.h"
#include "ink.h"
#include "quiz_fixture.h"

#include <QTest>

using quiz::Form1;
using namespace quiztest;

namespace {

const QColor White = ui::color(0x00FFFFFF);
const QColor Red = ui::color(0x000000FF);

}  // namespace

class QuizTimerTest : public WindowTest {
    Q_OBJECT

    void checkDisc(double left, const QColor& fill) {
        QCOMPARE(w().Shape1->Left(), left);
        QCOMPARE(w().Shape1->fillColor(), fill);
        QCOMPARE(w().Shape1->Top(), 360.0);
        // The disc fills its 255-twip square to the edges, in its fill colour at the middle.
        const QRect square = ui::pixelRect(left, 360, 255, 255);
        QCOMPARE(ink::bounds(*w().Shape1), square);
        QCOMPARE(ink::alone(*w().Shape1).pixelColor(square.width() / 2, square.height() / 2), fill);
    }

private slots:
    void clock();
    void beforeTheFirstPress();
    void countdown_data();
    void countdown();
    void timeOutKeepsTheQuestionOpen();
    void answerAtTick75();
    void pressWithinOneTickOfTheAnswer();
    void twoTimeOutsThenRight();
    void timeOutsOnAnEmptyBank();
};

// Every tick shows the time, in every state; until the first, the design's caption.
void QuizTimerTest::clock() {
    QVERIFY(open(1));
    QCOMPARE(w().Label5->caption(), QStringLiteral("Label5"));
    w().Label6->setCaption(QStringLiteral("01.09.25"));  // the date the quiz began, whatever the clock says later
    const auto tickShowsTheTime = [this] {
        w().Label5->setCaption(QString());
        const QString before = ui::timeText();
        tick(w());
        const QString shown = w().Label5->caption();
        return !shown.isEmpty() && (shown == before || shown == ui::timeText());
    };
    QVERIFY(tickShowsTheTime());
    press();
    QVERIFY(tickShowsTheTime());
    answerRight(w());
    QCOMPARE(w().Label4->caption(), QStringLiteral("Чудово!!!"));
    QVERIFY(tickShowsTheTime());
    QCOMPARE(w().Label6->caption(), QStringLiteral("01.09.25"));
}

void QuizTimerTest::beforeTheFirstPress() {
    QVERIFY(open(3));
    tick(w(), 200);
    checkDisc(12480, White);
    QCOMPARE(w().xxxx, std::int16_t(0));
    QCOMPARE(w().p, std::int16_t(0));
    QCOMPARE(w().Label2->caption(), QStringLiteral("Ні"));
}

// The first tick puts the disc at 12450 and each later one takes off 150, so after n ticks of a
// countdown it is at 12450 - 150 * (n - 1): 2100 at tick 70 and 0 at tick 84. It is red from tick
// 71 to tick 83. Tick 84 counts a wrong answer and turns it white, and tick 85 starts again at
// 12450.
void QuizTimerTest::countdown_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("left");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("wrong");
    QTest::newRow("1") << 1 << 12450.0 << false << 0;
    QTest::newRow("2") << 2 << 12300.0 << false << 0;
    QTest::newRow("70") << 70 << 2100.0 << false << 0;
    QTest::newRow("71") << 71 << 1950.0 << true << 0;
    QTest::newRow("83") << 83 << 150.0 << true << 0;
    QTest::newRow("84: time-out") << 84 << 0.0 << false << 1;
    QTest::newRow("85: the next countdown's first") << 85 << 12450.0 << false << 1;
    QTest::newRow("168: two time-outs") << 168 << 0.0 << false << 2;
}

void QuizTimerTest::countdown() {
    QFETCH(int, ticks);
    QFETCH(double, left);
    QFETCH(bool, red);
    QFETCH(int, wrong);
    QVERIFY(open(3));
    press();
    tick(w(), ticks);
    checkDisc(left, red ? Red : White);
    QCOMPARE(w().p, std::int16_t(wrong));
    if (wrong > 0) {
        QCOMPARE(w().Label1->caption(), QStringLiteral("Так -0"));
        QCOMPARE(w().Label2->caption(), QStringLiteral("Ні -%1").arg(wrong));
        QCOMPARE(w().Label3->caption(), QStringLiteral("Оцінка -0"));
    }
    const QImage shot = w().grab().toImage();
    QCOMPARE(shot.pixelColor(w().Shape1->geometry().center()), red ? Red : White);
}

void QuizTimerTest::timeOutKeepsTheQuestionOpen() {
    QVERIFY(open(3));
    press();
    const QString question = w().Label4->caption();
    tick(w(), 84);
    QCOMPARE(w().marker, std::int16_t(0));
    QCOMPARE(w().marker2, std::int16_t(100));
    QCOMPARE(w().xxxx, std::int16_t(0));
    QCOMPARE(w().Label4->caption(), question);
    QVERIFY(!w().Command2->isEnabled());
    QVERIFY(w().surface()->lines().isEmpty());
}

// The disc stays where the answer found it, red, until the next question's first tick.
void QuizTimerTest::answerAtTick75() {
    QVERIFY(open(3));
    press();
    tick(w(), 75);
    answerRight(w());
    checkDisc(1350, Red);
    tick(w(), 5);
    checkDisc(1350, Red);
    QCOMPARE(w().xxxx, std::int16_t(0));
    press();
    checkDisc(1350, Red);
    tick(w());
    checkDisc(12450, White);
}

// No tick between the answer and the next press: the new question still gets all 84 ticks.
void QuizTimerTest::pressWithinOneTickOfTheAnswer() {
    QVERIFY(open(3));
    press();
    tick(w(), 75);
    answerWrong(w());
    press();
    tick(w());
    checkDisc(12450, White);
    tick(w(), 82);
    QCOMPARE(w().p, std::int16_t(1));  // only the wrong click so far
    tick(w());
    QCOMPARE(w().p, std::int16_t(2));
    checkDisc(0, White);
}

void QuizTimerTest::twoTimeOutsThenRight() {
    QVERIFY(open(3));
    press();
    tick(w(), 168);
    QCOMPARE(w().p, std::int16_t(2));
    answerRight(w());
    QCOMPARE(w().v, std::int16_t(1));
    QCOMPARE(w().p, std::int16_t(2));
    QCOMPARE(w().oc, std::int16_t(3));
    QCOMPARE(w().Label3->caption(), QStringLiteral("Оцінка -3"));
}

// Nothing asked, but the countdown runs; the time-outs never show the rating, the click does.
void QuizTimerTest::timeOutsOnAnEmptyBank() {
    QVERIFY(open(0));
    press();
    tick(w(), 84 * 3);
    QCOMPARE(w().p, std::int16_t(3));
    QCOMPARE(w().Label4->caption(), QStringLiteral("***"));
    QVERIFY(w().Command2->isEnabled());
    answerWrong(w());
    QCOMPARE(w().p, std::int16_t(4));
    QCOMPARE(w().Label4->caption(), QStringLiteral("Задовільно!!!"));
}

QTEST_MAIN(QuizTimerTest)
#include "quiz_timer_test.moc"
