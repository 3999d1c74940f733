// The question button's draw without repetition, its fault trap, and correction mode.

#include "design.h"
#include "quiz_fixture.h"

#include <QSet>
#include <QTest>

#include <cmath>

using quiz::Form1;
using namespace quiztest;

class QuizDrawTest : public WindowTest {
    Q_OBJECT

private slots:
    void emptyBankFirstPress();
    void oneQuestion();
    void fullBankShowsEveryQuestionOnce();
    void drawStaysWithinTheBank_data();
    void drawStaysWithinTheBank();
    void manyDrawsCoverTheBankAndDoNotPin();
    void redrawsReseedWithinTheTurn();
    void faultTrap_data();
    void faultTrap();
    void pressLeavesTheRestAlone();
    void correctionMode_data();
    void correctionMode();
};

// Nothing to ask: the picture shows and the countdown runs, but no question appears and
// correction mode can still be switched on.
void QuizDrawTest::emptyBankFirstPress() {
    QVERIFY(open(0));
    press();
    QVERIFY(w().Image1->isVisible());
    QVERIFY(w().Image1->isEnabled());
    QCOMPARE(w().marker2, std::int16_t(100));
    QCOMPARE(w().marker, std::int16_t(0));
    QCOMPARE(w().ii, std::int16_t(1));
    QCOMPARE(w().kk, std::int16_t(1));
    QCOMPARE(w().vybir[1], std::int16_t(1));
    QCOMPARE(w().sss, std::int16_t(0));
    QCOMPARE(w().Label4->caption(), QStringLiteral("***"));
    QVERIFY(w().Command2->isEnabled());
    QCOMPARE(w().Command2->caption(), QStringLiteral("Запитання №1"));
    QVERIFY(w().Command1->isEnabled());
    QCOMPARE(w().Command1->caption(), QStringLiteral("Можна виправляти"));
    press();
    QCOMPARE(w().ii, std::int16_t(2));
    QCOMPARE(w().vybir[2], std::int16_t(1));
    QCOMPARE(w().Label4->caption(), QStringLiteral("***"));
    QTest::mouseClick(w().Command1, Qt::LeftButton);
    QCOMPARE(w().vip, std::int16_t(1));
}

void QuizDrawTest::oneQuestion() {
    QVERIFY(open(1));
    press();
    QCOMPARE(w().kk, std::int16_t(1));
    QCOMPARE(w().sss, std::int16_t(1));
    QCOMPARE(w().bulo[1], std::int16_t(1));
    QVERIFY(w().Label4->isVisible());
    QCOMPARE(w().Label4->caption(), QStringLiteral("Запитання 1"));
    QVERIFY(!w().Command2->isEnabled());
    QVERIFY(!w().Command1->isEnabled());
    QCOMPARE(w().Command1->caption(), QStringLiteral("Виправлення заблоковані"));
    QCOMPARE(w().Command1->backColor(), ui::color(0x00E0E0E0));
    QCOMPARE(w().vip, std::int16_t(0));
}

// A hundred turns, each answered so that the button comes back: a hundred different
// questions, listed in bulo in the order they were shown.
void QuizDrawTest::fullBankShowsEveryQuestionOnce() {
    QVERIFY(open(100));
    QList<std::int16_t> shown;
    for (int turn = 1; turn <= 100; ++turn) {
        QVERIFY(w().Command2->isEnabled());
        press();
        QCOMPARE(w().ii, std::int16_t(turn));
        QCOMPARE(w().Label4->caption(), QStringLiteral("Запитання %1").arg(w().kk));
        shown << w().kk;
        answerRight(w());
    }
    QCOMPARE(QSet<std::int16_t>(shown.begin(), shown.end()).size(), 100);
    QCOMPARE(QList<std::int16_t>(w().bulo.begin() + 1, w().bulo.end()), shown);
    QCOMPARE(w().sss, std::int16_t(100));
    QVERIFY(!w().Command2->isEnabled());
    QCOMPARE(w().v, std::int16_t(100));
}

// r from 0 up to the largest double below 1: kk runs from 1 to schet, never beyond.
void QuizDrawTest::drawStaysWithinTheBank_data() {
    QTest::addColumn<int>("schet");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("kk");
    const double largest = std::nextafter(1.0, 0.0);
    for (int n : {1, 3, 7, 100}) {
        QTest::addRow("%d questions, r = 0", n) << n << 0.0 << 1;
        QTest::addRow("%d questions, r below 1", n) << n << largest << n;
    }
    QTest::newRow("3 questions, r = 1/3") << 3 << 1.0 / 3 << 2;
    QTest::newRow("empty bank, r below 1") << 0 << largest << 1;
}

void QuizDrawTest::drawStaysWithinTheBank() {
    QFETCH(int, schet);
    QFETCH(double, r);
    QFETCH(int, kk);
    QVERIFY(open(schet));
    w().nextRandom = [r] { return r; };
    press();
    QCOMPARE(w().kk, kk);
}

// Turns past the last question still draw (the turn ends after its draw), so every press
// here is one more draw with the real generator.
void QuizDrawTest::manyDrawsCoverTheBankAndDoNotPin() {
    QVERIFY(open(3));
    QList<int> seen(4);
    int changes = 0;
    std::int16_t previous = 0;
    for (int n = 0; n < 3000; ++n) {
        w().Command2_Click();
        QVERIFY(w().kk >= 1 && w().kk <= 3);
        ++seen[w().kk];
        if (n > 0 && w().kk != previous) ++changes;
        previous = w().kk;
    }
    for (int q = 1; q <= 3; ++q) QVERIFY2(seen[q] > 800, qPrintable(QString::number(seen[q])));
    QVERIFY2(changes > 1600, qPrintable(QString::number(changes)));  // about two in three
}

// A number shown before is drawn again in the same turn, with a new value each time.
void QuizDrawTest::redrawsReseedWithinTheTurn() {
    QVERIFY(open(3));
    w().nextRandom = [] { return 0.0; };  // question 1
    press();
    answerRight(w());
    QList<double> values{0.1, 0.2, 0.5};  // 1, 1, then 2
    int calls = 0;
    w().nextRandom = [&] { return values[calls++]; };
    press();
    QCOMPARE(calls, 3);
    QCOMPARE(w().ii, std::int16_t(2));
    QCOMPARE(w().kk, std::int16_t(2));
    QCOMPARE(w().vybir[2], std::int16_t(2));
    QCOMPARE(w().bulo[2], std::int16_t(2));
    QCOMPARE(w().Label4->caption(), QStringLiteral("Запитання 2"));
}

// A press that faults ends where the fault arises, quietly; what came before stays.
void QuizDrawTest::faultTrap_data() {
    QTest::addColumn<int>("turnsBefore");
    QTest::addColumn<int>("turnAfter");
    QTest::addColumn<bool>("drew");
    QTest::newRow("turn 101: no entry in vybir") << 100 << 101 << true;
    QTest::newRow("turn 32767: ii at its limit") << 32767 << 32767 << false;
}

void QuizDrawTest::faultTrap() {
    QFETCH(int, turnsBefore);
    QFETCH(int, turnAfter);
    QFETCH(bool, drew);
    QVERIFY(open(0));
    w().ii = std::int16_t(turnsBefore);
    w().nextRandom = [] { return 0.0; };
    const auto vybir = w().vybir;
    w().kk = 0;
    press();
    QCOMPARE(w().ii, std::int16_t(turnAfter));
    QCOMPARE(w().marker2, std::int16_t(100));
    QCOMPARE(w().marker, std::int16_t(0));
    QVERIFY(w().Image1->isVisible());
    QVERIFY(w().Image1->isEnabled());
    QCOMPARE(w().kk, std::int16_t(drew ? 1 : 0));
    QCOMPARE(w().vybir, vybir);
    QVERIFY(window->messages.isEmpty());
}

// The press leaves the caption of Command2, the colour of Label4, the crosses and a running
// countdown as they were.
void QuizDrawTest::pressLeavesTheRestAlone() {
    QVERIFY(open(3));
    press();
    answerWrong(w());  // a dark-red cross; Label4 turns light orange
    press();
    const QColor orange = w().Label4->foreColor();
    QCOMPARE(w().Command2->caption(), QStringLiteral("Запитання №2"));
    QCOMPARE(w().surface()->lines().size(), 2);
    tick(w(), 10);
    const double left = w().Shape1->Left();
    w().Command2_Click();  // again while the countdown runs, as after a turn that shows nothing
    QCOMPARE(w().xxxx, std::int16_t(1500));
    QCOMPARE(w().Shape1->Left(), left);
    QCOMPARE(w().Label4->foreColor(), orange);
    QCOMPARE(w().Command2->caption(), QStringLiteral("Запитання №2"));
    QCOMPARE(w().surface()->lines().size(), 2);
}

void QuizDrawTest::correctionMode_data() {
    QTest::addColumn<int>("presses");
    QTest::newRow("never switched on") << 0;
    QTest::newRow("switched on") << 1;
    QTest::newRow("switched on twice") << 2;
}

void QuizDrawTest::correctionMode() {
    QFETCH(int, presses);
    QVERIFY(open(2));
    for (int n = 0; n < presses; ++n) {
        QTest::mouseClick(w().Command1, Qt::LeftButton);
        QCOMPARE(w().Command1->backColor(), ui::color(0x000000FF));
        QCOMPARE(w().Command1->caption(), QString());
        QVERIFY(w().Command1->isEnabled());
    }
    QCOMPARE(w().vip, std::int16_t(presses > 0));
    press();
    QVERIFY(!w().Command1->isEnabled());
    QCOMPARE(w().Command1->caption(), QStringLiteral("Виправлення заблоковані"));
    QCOMPARE(w().Command1->backColor(), ui::color(presses > 0 ? 0x000000FF : 0x00E0E0E0));
    QTest::mouseClick(w().Command1, Qt::LeftButton);  // disabled: nothing happens
    QCOMPARE(w().vip, std::int16_t(presses > 0));
    const QImage shot = w().grab().toImage();
    const QColor face = shot.pixelColor(w().Command1->geometry().topLeft() + QPoint(4, 20));
    // The disabled face is drawn paler than its colour, but still red, or still grey.
    if (presses > 0)
        QVERIFY(face.red() > 200 && face.green() < face.red() - 100 && face.green() == face.blue());
    else
        QVERIFY(face.red() > 200 && face.red() == face.green() && face.green() == face.blue());
}

QTEST_MAIN(QuizDrawTest)
#include "quiz_draw_test.moc"
