// Judging the click on the picture, the crosses, the counts and grade, and the closing rating.

#include "design.h"
#include "quiz/multimedia.h"
#include "quiz_fixture.h"

#include <QTest>

using quiz::Form1;
using namespace quiztest;

namespace {

// The value's lowest byte is red, the next green and the third blue, as the names bear out:
// 0x00000080 is a dark red, and 0x00C0FFFF has red 255, green 255 and blue 192.
const QColor Green = ui::color(0x00008000);
const QColor DarkRed = ui::color(0x00000080);
const QColor LightBlue = ui::color(0x00FF0000);
const QColor LightYellow = ui::color(0x00C0FFFF);
const QColor LightOrange = ui::color(0x0080C0FF);

// The rectangle of the border cases: 100..200 pixels across, 60..160 down the picture.
const Question Square{1500, 3000, 1500, 3000, QStringLiteral("Де квадрат?")};

// A pixel is 15 twips: 2250 is pixel 150 exactly, while 1500.25 and 1001 leave a remainder and
// fall between pixels.
bool wholePixels(QPointF twips) { return std::fmod(twips.x(), 15) == 0 && std::fmod(twips.y(), 15) == 0; }

// A click at a window point in twips: a real click where it falls on whole pixels.
void clickAt(Form1& w, QPointF twips) {
    // Rows such as 1500.25 would lose their fraction in the int arguments of clickPicture, so they
    // take the path that accepts a QPointF.
    if (wholePixels(twips))
        clickPicture(w, int(twips.x()), int(twips.y()));
    else
        pressPicture(w, twips);
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows, and its
// namesake runs once for each of them. The tests open a window on a bank of questions, bring up a
// question with press(), answer it, and then compare the window's counts, captions, colours and
// stored lines. A question takes one answer, so a further answer needs a new question first.
class QuizAnswerTest : public WindowTest {
    Q_OBJECT

    void checkCross(qsizetype first, const QColor& colour) {
        // A cross is two lines, so first is the number of lines stored before it. The size check
        // also guards the two lookups below. A failed QCOMPARE returns from this helper alone: the
        // test is marked as failed, but its remaining lines still run.
        QCOMPARE(w().surface()->lines().size(), first + 2);
        // The row is that of the question at kk, so the check must come before press() moves on to
        // another one. Elements 1 and 2 are the X values, 3 and 4 the Y values, in the order of a
        // Question's coordinates.
        const auto& c = w().koord[w().kk];
        const auto& one = w().surface()->lines()[first];
        const auto& two = w().surface()->lines()[first + 1];
        QCOMPARE(one.from, QPointF(c[1], c[3]));
        QCOMPARE(one.to, QPointF(c[2], c[4]));
        QCOMPARE(two.from, QPointF(c[1], c[4]));
        QCOMPARE(two.to, QPointF(c[2], c[3]));
        for (const auto& line : {one, two}) {
            QCOMPARE(line.color, colour);
            QCOMPARE(line.width, 6);
        }
    }

private slots:
    void strictlyInside_data();
    void strictlyInside();
    void rectangleDraggedAnyWay_data();
    void rectangleDraggedAnyWay();
    void secondClickChangesNothing();
    void anyButton_data();
    void anyButton();
    void correctionMode();
    void lightOrangeCarriesOn();
    void lastQuestionEndsTheQuiz();
    void ratingBounds_data();
    void ratingBounds();
    void emptyBankFirstClick();
    void grade_data();
    void grade();
    void countsStopAtTheirLimit_data();
    void countsStopAtTheirLimit();
    void crossesStayOnThePicture();
};

// The borders at 1500 and 3000 count as outside. Both sides of them are tried at one pixel, 15
// twips, and the inner side also at a quarter of a twip.
void QuizAnswerTest::strictlyInside_data() {
    QTest::addColumn<QPointF>("at");  // window twips
    QTest::addColumn<bool>("right");
    QTest::newRow("left border") << QPointF(1500, 2250) << false;
    QTest::newRow("right border") << QPointF(3000, 2250) << false;
    QTest::newRow("top border") << QPointF(2250, 1500) << false;
    QTest::newRow("bottom border") << QPointF(2250, 3000) << false;
    QTest::newRow("corner") << QPointF(1500, 1500) << false;
    QTest::newRow("one pixel inside the top left") << QPointF(1515, 1515) << true;
    QTest::newRow("one pixel inside the bottom right") << QPointF(2985, 2985) << true;
    // Rounding to whole twips would give 1500, which is on the border, and turn this answer wrong;
    // the row holds the comparison to fractions.
    QTest::newRow("a quarter twip inside the left") << QPointF(1500.25, 2250) << true;
    QTest::newRow("a quarter twip inside the bottom") << QPointF(2250, 2999.75) << true;
    QTest::newRow("one pixel outside the left") << QPointF(1485, 2250) << false;
    QTest::newRow("far away") << QPointF(12000, 8000) << false;
    // The event's Y plus the picture's top: with the top at 1000, Y 400 is on it, Y 401 below.
    QTest::newRow("event Y 400 on a top of 1000") << QPointF(2250, 1000) << false;
    // The picture's top is 600 twips down the window: 1000 - 600 = 400 and 1001 - 600 = 401.
    QTest::newRow("event Y 401 below a top of 1000") << QPointF(2250, 1001) << true;
}

void QuizAnswerTest::strictlyInside() {
    QFETCH(QPointF, at);
    QFETCH(bool, right);
    Question question = Square;
    // The row's name chooses the top border, so the words "of 1000" must stay in those two names.
    // With the usual top of 1500, the row at 1001 would fail, while the one at 1000 would still
    // pass without testing its border.
    if (QByteArray(QTest::currentDataTag()).contains("of 1000")) question.Y1 = 1000;
    // The second question keeps the first answer from being the last, which would put the rating
    // in Label4 and disable Command2.
    QVERIFY(open({question, question}));
    press();
    clickAt(w(), at);
    // QCOMPARE wants both sides of one type, hence the casts to the counters' 16 bits; right
    // becomes 1 or 0.
    QCOMPARE(w().v, std::int16_t(right));
    QCOMPARE(w().p, std::int16_t(!right));
    QCOMPARE(w().Label4->caption(), right ? QStringLiteral("Молодець!!! ") : question.text);
    QCOMPARE(w().Label4->foreColor(), right ? LightYellow : LightOrange);
    checkCross(0, right ? Green : DarkRed);
    QVERIFY(w().Command2->isEnabled());
    QCOMPARE(w().Command2->caption(), QStringLiteral("Запитання №2"));
    QCOMPARE(w().marker, std::int16_t(100));
    QCOMPARE(w().marker2, std::int16_t(0));
}

// However the teacher dragged it, the rectangle has its inside; the cross still joins the
// corners as they were stored.
void QuizAnswerTest::rectangleDraggedAnyWay_data() {
    QTest::addColumn<Question>("question");
    QTest::newRow("top left to bottom right") << Square;
    // The order is X1, X2, Y1, Y2: this drag runs from (3000, 1500) to (1500, 3000).
    QTest::newRow("top right to bottom left") << Question{3000, 1500, 1500, 3000, {}};
    QTest::newRow("bottom left to top right") << Question{1500, 3000, 3000, 1500, {}};
    QTest::newRow("bottom right to top left") << Question{3000, 1500, 3000, 1500, {}};
}

void QuizAnswerTest::rectangleDraggedAnyWay() {
    QFETCH(Question, question);
    QVERIFY(open({question, question}));
    // One answer for each of the two equal questions, so it does not matter which is asked first.
    // X 3000 is a border in all four rows, whether it is stored as X1 or X2.
    for (const auto& [at, right] : {std::pair{QPointF(2250, 2250), true}, std::pair{QPointF(3000, 2250), false}}) {
        press();
        const qsizetype before = w().surface()->lines().size();
        clickAt(w(), at);
        checkCross(before, right ? Green : DarkRed);
    }
    QCOMPARE(w().v, std::int16_t(1));
    QCOMPARE(w().p, std::int16_t(1));
}

void QuizAnswerTest::secondClickChangesNothing() {
    QVERIFY(open(numberedQuestions(2)));
    press();
    answerRight(w());
    const auto captions = [this] {
        return QStringList{w().Label1->caption(), w().Label2->caption(), w().Label3->caption(), w().Label4->caption(),
                           w().Command2->caption()};
    };
    const QStringList before = captions();
    // Both kinds are tried, since a repeated right answer would show in v and a late wrong one in
    // p.
    for (auto answer : {answerRight, answerWrong}) answer(w());
    QCOMPARE(captions(), before);
    QCOMPARE(w().v, std::int16_t(1));
    QCOMPARE(w().p, std::int16_t(0));
    QCOMPARE(w().surface()->lines().size(), 2);
    QCOMPARE(w().Label4->foreColor(), LightYellow);
    QVERIFY(w().Command2->isEnabled());
}

void QuizAnswerTest::anyButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void QuizAnswerTest::anyButton() {
    QFETCH(Qt::MouseButton, button);
    QVERIFY(open({Square, Square}));
    press();
    clickPicture(w(), 2250, 2250, button);
    press();
    // X 1200 is left of the border at 1500, so this answer is wrong.
    clickPicture(w(), 1200, 2250, button);
    QCOMPARE(w().v, std::int16_t(1));
    QCOMPARE(w().p, std::int16_t(1));
}

// A wrong answer warns and draws nothing; the next right one, on a later question, is light
// blue whatever time-outs came between; a right answer after a right one is green.
void QuizAnswerTest::correctionMode() {
    QVERIFY(open(numberedQuestions(4)));
    // This click sets the test apart from lightOrangeCarriesOn, where a wrong answer draws a dark
    // red cross and leaves coler at 0.
    QTest::mouseClick(w().Command1, Qt::LeftButton);
    press();
    const QString question = w().Label4->caption();
    answerWrong(w());
    QCOMPARE(w().Label4->caption(), QStringLiteral("Помилка!!! Будьте уважнішими.Спробуй ще."));
    QCOMPARE(w().Label4->foreColor(), LightYellow);
    QVERIFY(w().surface()->lines().isEmpty());
    // coler remembers the mistake until the next right answer, which draws in light blue and sets
    // it back to 0.
    QCOMPARE(w().coler, std::int16_t(1));
    QCOMPARE(w().p, std::int16_t(1));
    QVERIFY(question != w().Label4->caption());
    answerRight(w());  // the warning does not reopen the question
    QCOMPARE(w().v, std::int16_t(0));

    press();
    tick(w(), 84);  // a time-out counts a wrong answer and changes nothing of the colour to come
    QCOMPARE(w().p, std::int16_t(2));
    QCOMPARE(w().coler, std::int16_t(1));
    // No press() comes between the time-out and this answer, and the answer still counts.
    answerRight(w());
    QCOMPARE(w().Label4->caption(), QStringLiteral("Молодець!!! "));
    checkCross(0, LightBlue);
    QCOMPARE(w().coler, std::int16_t(0));

    press();
    answerRight(w());
    checkCross(2, Green);
}

void QuizAnswerTest::lightOrangeCarriesOn() {
    QVERIFY(open(numberedQuestions(3)));
    press();
    const QString first = w().Label4->caption();
    answerWrong(w());
    QCOMPARE(w().Label4->caption(), first);
    QCOMPARE(w().Label4->foreColor(), LightOrange);
    checkCross(0, DarkRed);
    QCOMPARE(w().coler, std::int16_t(0));
    press();
    QVERIFY(w().Label4->caption() != first);
    // The caption has changed but the colour has not: a new question leaves it alone, and only the
    // right answer below turns it light yellow.
    QCOMPARE(w().Label4->foreColor(), LightOrange);
    answerRight(w());
    QCOMPARE(w().Label4->foreColor(), LightYellow);
    checkCross(2, Green);
}

void QuizAnswerTest::lastQuestionEndsTheQuiz() {
    QVERIFY(open(numberedQuestions(3)));
    for (int n = 1; n <= 3; ++n) {
        press();
        answerRight(w());
        // The number moves on even after the last answer: the caption then reads 4 for a bank of
        // three, on a disabled button.
        QCOMPARE(w().Command2->caption(), QStringLiteral("Запитання №%1").arg(n + 1));
        QCOMPARE(w().Command2->isEnabled(), n < 3);
    }
    QCOMPARE(w().Label4->caption(), QStringLiteral("Чудово!!!"));
    QCOMPARE(w().Label3->caption(), QStringLiteral("Оцінка -11"));
    // After the rating the picture takes no more answers, and the clock goes on alone.
    answerWrong(w());
    // The 84 ticks that bring a time-out in the other tests are well exceeded, so a question still
    // open would have raised p.
    tick(w(), 100);
    QCOMPARE(w().p, std::int16_t(0));
    QCOMPARE(w().Label4->caption(), QStringLiteral("Чудово!!!"));
    QCOMPARE(w().surface()->lines().size(), 6);
    QVERIFY(!quiz::multimedia::loaded());  // nothing in a whole quiz plays a sound
}

// v and p are the counts before the last answer, which adds one more. For "6", 6 and 4 with a
// wrong answer become 6 : 5, and 11 * 6 / 11 = 6. The rows meet both ends of each rating: 0 to 5,
// 6 to 7, 8 to 9, and 10 to 11.
void QuizAnswerTest::ratingBounds_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("p");
    QTest::addColumn<bool>("right");  // the last answer
    QTest::addColumn<int>("oc");
    QTest::addColumn<QString>("rating");
    QTest::newRow("0") << 0 << 0 << false << 0 << "Задовільно!!!";
    QTest::newRow("5") << 1 << 0 << false << 5 << "Задовільно!!!";
    QTest::newRow("6") << 6 << 4 << false << 6 << "Непогано!!!";
    QTest::newRow("7") << 2 << 0 << false << 7 << "Непогано!!!";
    QTest::newRow("8") << 3 << 0 << false << 8 << "Добре!!!";
    QTest::newRow("9") << 9 << 0 << false << 9 << "Добре!!!";
    QTest::newRow("10") << 10 << 0 << false << 10 << "Чудово!!!";
    QTest::newRow("11") << 0 << 0 << true << 11 << "Чудово!!!";
}

void QuizAnswerTest::ratingBounds() {
    QFETCH(int, v);
    QFETCH(int, p);
    QFETCH(bool, right);
    QFETCH(int, oc);
    QFETCH(QString, rating);
    // With a single question, the first answer is also the last and brings the rating.
    QVERIFY(open(numberedQuestions(1)));
    w().v = std::int16_t(v);
    w().p = std::int16_t(p);
    press();
    right ? answerRight(w()) : answerWrong(w());
    QCOMPARE(w().oc, std::int16_t(oc));
    QCOMPARE(w().Label4->caption(), rating);
    // The rating replaces the text but keeps the colour that the last answer gave.
    QCOMPARE(w().Label4->foreColor(), right ? LightYellow : LightOrange);
    QVERIFY(!w().Command2->isEnabled());
}

// Every coordinate 0: no click is inside, and the rating follows at once.
void QuizAnswerTest::emptyBankFirstClick() {
    QVERIFY(open({}));
    press();
    clickPicture(w(), 7500, 5000);
    QCOMPARE(w().p, std::int16_t(1));
    QCOMPARE(w().Label4->caption(), QStringLiteral("Задовільно!!!"));
    QVERIFY(!w().Command2->isEnabled());
    // With questions in the bank, the first answer moves this caption on to 2; here it stays at 1.
    QCOMPARE(w().Command2->caption(), QStringLiteral("Запитання №1"));
    QCOMPARE(w().Label2->caption(), QStringLiteral("Ні -1"));
    // Both lines run from (0, 0) to (0, 0), yet they are stored like any other cross.
    checkCross(0, DarkRed);
}

// All rows fit 11 * v / (v + p) rounded down: 1 : 2 gives 33 / 3... that is 11 / 3, so 3, and 20 :
// 1 gives 220 / 21, so 10. In these rows 11 comes only with no wrong answers.
void QuizAnswerTest::grade_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("oc");
    QTest::newRow("0 right") << 0 << 3 << 0;
    QTest::newRow("1 : 10, one exactly") << 1 << 10 << 1;
    QTest::newRow("1 : 2") << 1 << 2 << 3;
    QTest::newRow("equal, small") << 4 << 4 << 5;
    QTest::newRow("equal, large") << 12345 << 12345 << 5;
    QTest::newRow("6 : 5, six exactly") << 6 << 5 << 6;
    QTest::newRow("2 : 1") << 2 << 1 << 7;
    QTest::newRow("3 : 1") << 3 << 1 << 8;
    QTest::newRow("9 : 1") << 9 << 1 << 9;
    QTest::newRow("10 : 1, ten exactly") << 10 << 1 << 10;
    QTest::newRow("20 : 1") << 20 << 1 << 10;
    QTest::newRow("12 right, none wrong") << 12 << 0 << 11;
    // The sum, 65534, and the product, 360437, both exceed 16 bits, so the grade has to be worked
    // out in a wider type.
    QTest::newRow("both at their limit") << 32767 << 32767 << 5;
    QTest::newRow("right at its limit, one wrong") << 32767 << 1 << 10;
}

void QuizAnswerTest::grade() {
    QFETCH(int, v);
    QFETCH(int, p);
    QFETCH(int, oc);
    QVERIFY(open({}));
    w().v = std::int16_t(v);
    w().p = std::int16_t(p);
    // Called directly, oci() works from the counts alone: it sets oc and rewrites the three labels
    // with no question asked.
    w().oci();
    QCOMPARE(w().oc, std::int16_t(oc));
    QCOMPARE(w().Label1->caption(), QStringLiteral("Так -%1").arg(v));
    QCOMPARE(w().Label2->caption(), QStringLiteral("Ні -%1").arg(p));
    QCOMPARE(w().Label3->caption(), QStringLiteral("Оцінка -%1").arg(oc));
}

// At 32767 a count stops rising: no wrap, no fault, and the grade stays in range.
void QuizAnswerTest::countsStopAtTheirLimit_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("right answers") << true;
    QTest::newRow("wrong answers") << false;
}

void QuizAnswerTest::countsStopAtTheirLimit() {
    QFETCH(bool, right);
    QVERIFY(open(numberedQuestions(2)));
    (right ? w().v : w().p) = 32767;
    press();
    right ? answerRight(w()) : answerWrong(w());
    // One more than 32767 does not fit in 16 bits; a wrapped count would be negative and spoil the
    // grade too.
    QCOMPARE(right ? w().v : w().p, std::int16_t(32767));
    QCOMPARE(w().oc, std::int16_t(right ? 11 : 0));
    press();
    tick(w(), 84);  // a time-out at the limit too
    // In the first row p is still free to rise from 0 to 1, and the grade drops from 11 to 10; in
    // the second it is already at the limit and stays.
    QCOMPARE(w().p, std::int16_t(right ? 1 : 32767));
    QVERIFY(w().oc >= 0 && w().oc <= 11);
}

// The crosses lie over the picture and come back whenever the window is painted again.
void QuizAnswerTest::crossesStayOnThePicture() {
    QVERIFY(open(numberedQuestions(2)));
    press();
    answerRight(w());
    const auto& first = w().koord[w().kk];
    // Both diagonals pass through the middle of the rectangle, so that pixel has the cross's
    // colour whichever way the corners were stored. It is worked out before press() changes kk.
    const QPoint firstCentre = ui::pixelRect((first[1] + first[2]) / 2.0, (first[3] + first[4]) / 2.0, 0, 0).topLeft();
    press();
    answerWrong(w());
    const auto& second = w().koord[w().kk];
    const QPoint secondCentre = ui::pixelRect((second[1] + second[2]) / 2.0, (second[3] + second[4]) / 2.0, 0, 0).topLeft();
    QCOMPARE(w().surface()->lines().size(), 4);
    w().hide();
    w().show();
    QVERIFY(QTest::qWaitForWindowExposed(w().windowHandle()));
    // grab() renders the window anew, so the crosses appear only if painting draws them from what
    // is stored. The lookups below take window pixels as image pixels, which needs a device pixel
    // ratio of 1.
    const QImage shot = w().grab().toImage();
    QCOMPARE(shot.pixelColor(firstCentre), Green);
    QCOMPARE(shot.pixelColor(secondCentre), DarkRed);
    // Three pixels off a diagonal, across the 6-pixel line: still the cross.
    QCOMPARE(shot.pixelColor(firstCentre + QPoint(0, 2)), Green);
}

// Supplies main(), which creates the application object before a test opens its window.
QTEST_MAIN(QuizAnswerTest)
#include "quiz_answer_test.moc"
