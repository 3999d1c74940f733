// The whole road: the teacher enters three questions in Ввід and saves them; the pupil then
// takes the quiz in старт in the same folder, with real clicks, to the closing rating.

#include "design.h"
#include "entry/form1.h"
#include "quiz/multimedia.h"
#include "quiz_fixture.h"
#include "support.h"

#include <QTest>

using namespace quiztest;
using support::type;

namespace {

struct Planned {
    QString text;
    QPoint from, to;  // the drag on the picture, in its pixels
};

// Three things of the sample picture: the sun, the house, the tree.
const QList<Planned> Plan{{QStringLiteral("Де сонце?"), {815, 25}, {965, 175}},
                          {QStringLiteral("Покажи будинок"), {85, 225}, {335, 525}},
                          {QStringLiteral("Де дерево?"), {405, 195}, {565, 525}}};

}  // namespace

class QuizEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void teacherEntersPupilAnswers();
};

void QuizEndToEndTest::teacherEntersPupilAnswers() {
    Folder folder;
    QVERIFY(folder.ok());
    {
        entry::Form1 teacher;
        QStringList messages;
        teacher.setReporter([&](const QString& m) { messages << m; });
        teacher.Form_Load();
        teacher.setGeometry(0, 0, 1100, 800);
        teacher.show();
        QVERIFY(QTest::qWaitForWindowExposed(&teacher));
        for (const Planned& q : Plan) {
            QTest::mouseClick(teacher.Command1, Qt::LeftButton);
            type(teacher.Text1, q.text);
            QTest::mousePress(teacher.Image1, Qt::LeftButton, {}, q.from);
            QTest::mouseMove(teacher.Image1, q.to);
            QTest::mouseRelease(teacher.Image1, Qt::LeftButton, {}, q.to);
        }
        QTest::mouseClick(teacher.Command2, Qt::LeftButton);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    Window pupil;
    QVERIFY(pupil.open());
    quiz::Form1& w = *pupil.w;
    QCOMPARE(w.schet, std::int16_t(3));
    // Turn 1 is answered inside its rectangle, turn 2 on its left border, turn 3 inside
    // after its countdown has run out once.
    QList<Planned> asked;
    for (int turn = 1; turn <= 3; ++turn) {
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        const auto found =
            std::find_if(Plan.begin(), Plan.end(), [&](const Planned& q) { return q.text == w.Label4->caption(); });
        QVERIFY2(found != Plan.end(), qPrintable(w.Label4->caption()));
        const Planned& q = *found;
        asked << q;
        const QPoint centre = (q.from + q.to) / 2;
        if (turn == 3) tick(w, 84);
        const QPoint at = turn == 2 ? QPoint(q.from.x(), centre.y()) : centre;
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, at);
    }
    QCOMPARE(w.v, std::int16_t(2));
    QCOMPARE(w.p, std::int16_t(2));
    QCOMPARE(w.oc, std::int16_t(5));
    QCOMPARE(w.Label1->caption(), QStringLiteral("Так -2"));
    QCOMPARE(w.Label2->caption(), QStringLiteral("Ні -2"));
    QCOMPARE(w.Label3->caption(), QStringLiteral("Оцінка -5"));
    QCOMPARE(w.Label4->caption(), QStringLiteral("Задовільно!!!"));
    QVERIFY(!w.Command2->isEnabled());

    // Green, dark red, green: each cross over the rectangle that the teacher dragged.
    const QList<QColor> colours{ui::color(0x00008000), ui::color(0x00000080), ui::color(0x00008000)};
    const auto& lines = w.surface()->lines();
    QCOMPARE(lines.size(), 6);
    const QImage shot = w.grab().toImage();
    for (int n = 0; n < 3; ++n) {
        const QPointF topLeft(15 * asked[n].from.x(), 600 + 15 * asked[n].from.y());
        const QPointF bottomRight(15 * asked[n].to.x(), 600 + 15 * asked[n].to.y());
        QCOMPARE(lines[2 * n].from, topLeft);
        QCOMPARE(lines[2 * n].to, bottomRight);
        QCOMPARE(lines[2 * n].color, colours[n]);
        QCOMPARE(lines[2 * n + 1].color, colours[n]);
        const QPoint middle = ((asked[n].from + asked[n].to) / 2) + w.Image1->pos();
        QCOMPARE(shot.pixelColor(middle), colours[n]);
    }
    QVERIFY(!quiz::multimedia::loaded());
}

QTEST_MAIN(QuizEndToEndTest)
#include "quiz_end_to_end_test.moc"
