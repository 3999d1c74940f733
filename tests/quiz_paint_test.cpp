// What a judged click and a tick repaint: only the area that changed, and never so little
// that the screen differs from a repaint of the whole window.

#include "design.h"
#include "paint_log.h"
#include "quiz_fixture.h"

#include <QTest>

using quiz::Form1;
using namespace quiztest;
using painttest::PaintLog;

namespace {

// The pixels a cross of width 6 touches: between its corners, and its round caps half the
// width beyond them.
QRect crossBox(const Form1& w) {
    const auto& c = w.koord[w.kk];
    return QRectF(QPointF(c[1] / 15.0, c[3] / 15.0), QPointF(c[2] / 15.0, c[4] / 15.0))
        .normalized()
        .adjusted(-3, -3, 3, 3)
        .toAlignedRect();
}

// The first pixel at which two images differ, for the failure message.
QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return QStringLiteral("at %1,%2").arg(x).arg(y);
    return QString();
}

}  // namespace

class QuizPaintTest : public WindowTest {
    Q_OBJECT

private slots:
    void answerRepaintsAroundItsCrossOnly();
    void screenMatchesAWholeRepaint_data();
    void screenMatchesAWholeRepaint();
    void unchangedValueRepaintsNothing_data();
    void unchangedValueRepaintsNothing();
    void idleTickRepaintsNothing();
};

void QuizPaintTest::answerRepaintsAroundItsCrossOnly() {
    QVERIFY(open(3));
    press();
    answerRight(w());
    const QRect first = crossBox(w());
    press();
    PaintLog log(w());
    answerRight(w());
    QApplication::processEvents();
    const QRect box = crossBox(w());

    // Nothing is painted again but the cross's box and the controls whose captions changed:
    // the other controls are left alone, the one beside the question button but for the edge
    // where the two overlap.
    QRegion changed(box.adjusted(-2, -2, 2, 2));  // room for antialiasing
    for (QWidget* c : QList<QWidget*>{w().Label4, w().Command2, w().Label1, w().Label2, w().Label3}) changed += c->geometry();
    QList<QWidget*> all = w().findChildren<QWidget*>();
    all << &w();
    for (QWidget* c : all)
        QVERIFY2(log.area(c).subtracted(changed).isEmpty(), c->metaObject()->className());
    QVERIFY(!log.painted(w().Label8) && !log.painted(w().Shape1) && !log.painted(w().Label5));
    QVERIFY(QRegion(box).subtracted(log.area(w().surface())).isEmpty());
    // The first answer's cross is left as it is.
    QVERIFY(!log.area(w().surface()).intersects(first));
    QCOMPARE(painttest::onScreen(w()).pixelColor(box.center()), ui::color(0x00008000));
}

// Crosses over one another, over the four lines at the picture's top and under the score at
// its bottom, right and wrong.
void QuizPaintTest::screenMatchesAWholeRepaint_data() {
    QTest::addColumn<QList<Question>>("questions");
    QTest::newRow("one") << QList<Question>{{1500, 4500, 1500, 4500, QStringLiteral("1")}};
    QTest::newRow("over one another") << QList<Question>{{1500, 4500, 1500, 4500, QStringLiteral("1")},
                                                         {3000, 6000, 3000, 6000, QStringLiteral("2")},
                                                         {2000, 5000, 1000, 5500, QStringLiteral("3")}};
    QTest::newRow("over the lines and under the score")
        << QList<Question>{{600, 3300, 630, 1500, QStringLiteral("1")}, {8000, 12000, 9000, 9960, QStringLiteral("2")}};
}

void QuizPaintTest::screenMatchesAWholeRepaint() {
    QFETCH(QList<Question>, questions);
    QVERIFY(open(questions));
    for (qsizetype n = 0; n < questions.size(); ++n) {
        press();
        n % 2 ? answerWrong(w()) : answerRight(w());
        painttest::onScreen(w());
    }
    const QImage shown = painttest::onScreen(w());
    const QImage whole = painttest::repaintedWhole(w());
    QVERIFY2(shown == whole, qPrintable(firstDifference(shown, whole)));
}

void QuizPaintTest::unchangedValueRepaintsNothing_data() {
    QTest::addColumn<QString>("setter");
    QTest::addColumn<bool>("changed");
    for (const char* setter : {"caption", "two-line caption, label sized to it", "fore colour", "fill", "left"}) {
        QTest::addRow("%s, same", setter) << setter << false;
        QTest::addRow("%s, new", setter) << setter << true;
    }
}

void QuizPaintTest::unchangedValueRepaintsNothing() {
    QFETCH(QString, setter);
    QFETCH(bool, changed);
    QVERIFY(open(1));
    // Label4 sizes itself to its caption: given one of two lines before the step.
    const QString twoLines = QStringLiteral("Рядок\r\nдругий");
    const bool sized = setter == "two-line caption, label sized to it";
    if (sized) w().Label4->setCaption(twoLines);
    PaintLog log(w());
    if (setter == "caption")
        w().Label5->setCaption(changed ? QStringLiteral("12:00:00") : w().Label5->caption());
    else if (sized)
        w().Label4->setCaption(changed ? QStringLiteral("Рядок\r\nтретій") : twoLines);
    else if (setter == "fore colour")
        w().Label5->setForeColor(changed ? ui::color(0x000000FF) : w().Label5->foreColor());
    else if (setter == "fill")
        w().Shape1->setFill(changed ? ui::color(0x000000FF) : w().Shape1->fillColor());
    else
        w().Shape1->setLeft(changed ? 12450 : w().Shape1->Left());
    QApplication::processEvents();
    QCOMPARE(log.anything(), changed);
}

// A tick that finds the clock's text as it was paints nothing at all.
void QuizPaintTest::idleTickRepaintsNothing() {
    QVERIFY(open(1));
    tick(w());
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString before = w().Label5->caption();
        PaintLog log(w());
        tick(w());
        QApplication::processEvents();
        if (w().Label5->caption() != before) continue;  // the second turned in between
        QVERIFY(!log.anything());
        return;
    }
    QFAIL("the clock changed at every tick");
}

QTEST_MAIN(QuizPaintTest)
#include "quiz_paint_test.moc"
