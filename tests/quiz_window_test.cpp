// The pupil's window as designed: places, texts, colours, fonts, stacking, focus, and what
// the pupil sees when it opens.

#include "design.h"
#include "quiz_fixture.h"
#include "support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

using quiz::Form1;
using namespace quiztest;
using support::near;

namespace {

// Looks a control up by the name a data row carries, so that one test body can serve many
// controls. An unknown name gives nullptr, and the tests use the result unchecked: a name added to
// a data table must be listed here too. The drawing surface is not in the list.
QWidget* control(const Form1& w, const QString& name) {
    const QList<std::pair<QString, QWidget*>> controls{
        {"Command2", w.Command2}, {"Command1", w.Command1}, {"Label8", w.Label8}, {"Label7", w.Label7},
        {"Shape1", w.Shape1},     {"Line4", w.Line4},       {"Line3", w.Line3},   {"Line2", w.Line2},
        {"Line1", w.Line1},       {"Label6", w.Label6},     {"Label5", w.Label5}, {"Label4", w.Label4},
        {"Label3", w.Label3},     {"Label2", w.Label2},     {"Label1", w.Label1}, {"Image1", w.Image1}};
    for (const auto& [n, c] : controls)
        if (n == name) return c;
    return nullptr;
}

// Takes a ui::Label or a ui::Button only. Whatever is not a label is taken for a button, so the
// second cast gives null for a shape, a line or an image and the call would go through a null
// pointer.
QString caption(QWidget* c) {
    if (auto* label = qobject_cast<ui::Label*>(c)) return label->caption();
    return qobject_cast<ui::Button*>(c)->caption();
}

// Which colour is meant depends on the kind of control: the text's colour for a label, the face's
// colour for a button. The colour column of captionsAndColours_data is to be read the same way.
QColor colourOf(QWidget* c) {
    if (auto* label = qobject_cast<ui::Label*>(c)) return label->foreColor();
    return qobject_cast<ui::Button*>(c)->backColor();
}

}  // namespace

// Builds its own folder and window for each test, always with three questions. No test here
// presses the question button or ticks the clock by hand, so they see the window as opening left
// it, or a separate Form1 that was never loaded.
class QuizWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Folder> folder;
    // Declared after the folder, so that it is also destroyed first if cleanup has not already
    // done it.
    std::unique_ptr<Window> window;
    Form1& w() { return *window->w; }

private slots:
    // Qt Test runs this before every data row as well as every plain test, so a caption or size
    // changed by one test never reaches the next. The folder must exist before the window is
    // opened.
    void init() {
        folder = std::make_unique<Folder>();
        QVERIFY(folder->ok());
        QVERIFY(writeBank(numberedQuestions(3)));
        window = std::make_unique<Window>();
        QVERIFY(window->open());
    }
    // Undoes init in reverse: the window goes while its folder is still there.
    void cleanup() {
        window.reset();
        folder.reset();
    }

    void places_data();
    void places();
    void captionsAndColours_data();
    void captionsAndColours();
    void fonts_data();
    void fonts();
    // The underscore is needed because the class already has a field called window, and a slot
    // cannot share its name.
    void window_();
    void backColourBeyondThePicture();
    void shapeAndLines();
    void stacking();
    void focusAndTabOrder();
    void stateAtCreation();
    void koordBounds_data();
    void koordBounds();
    void timerTicksFromCreation();
    void label4SizesToItsText();
    void creditFitsItsBox();
};

// The QRect here only carries four numbers in twips: x, y, width, height. Label4 is left out
// because its size follows its text, and Shape1 and the lines because shapeAndLines checks them.
void QuizWindowTest::places_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Command2") << "Command2" << QRect(1200, 9960, 3855, 615);
    QTest::newRow("Command1") << "Command1" << QRect(120, 9960, 1095, 615);
    QTest::newRow("Label8") << "Label8" << QRect(12840, 10680, 1935, 255);
    QTest::newRow("Label7") << "Label7" << QRect(12720, 360, 2535, 375);
    QTest::newRow("Label6") << "Label6" << QRect(13080, 10200, 2175, 495);
    QTest::newRow("Label5") << "Label5" << QRect(13080, 9960, 1935, 375);
    QTest::newRow("Label3") << "Label3" << QRect(5880, 9960, 2895, 735);
    QTest::newRow("Label2") << "Label2" << QRect(11040, 9960, 1815, 735);
    QTest::newRow("Label1") << "Label1" << QRect(8760, 9960, 1935, 735);
    QTest::newRow("Image1") << "Image1" << QRect(0, 600, 15360, 9375);
}

void QuizWindowTest::places() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    // At 15 twips to the pixel, Command2's 1200, 9960, 3855, 615 become the pixel box 80, 664,
    // 257, 41.
    QCOMPARE(control(w(), name)->geometry(), ui::pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

// What the pupil sees when the window opens; Command2 and Label6 as the load left them.
void QuizWindowTest::captionsAndColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The column is uint, so the literals below need their u suffix: Qt Test insists that a
    // streamed value has exactly the column's type.
    QTest::addColumn<uint>("colour");
    QTest::newRow("Command2") << "Command2"
                              << "Запитання №1" << 0x00FFFF00u;
    QTest::newRow("Command1") << "Command1"
                              << "Можна виправляти" << 0x00E0E0E0u;
    QTest::newRow("Label7") << "Label7"
                            << "Час на відповідь обмежено" << 0x8000000Eu;
    QTest::newRow("Label6") << "Label6" << ui::dateText() << 0x00800080u;
    // Still the design's text, because the clock writes the time only at its first tick.
    QTest::newRow("Label5") << "Label5"
                            << "Label5" << 0x00800080u;
    QTest::newRow("Label4") << "Label4"
                            << "***" << 0x00C0FFFFu;
    QTest::newRow("Label3") << "Label3"
                            << "Оцінка" << 0x00FF0000u;
    QTest::newRow("Label2") << "Label2"
                            << "Ні" << 0x000000C0u;
    QTest::newRow("Label1") << "Label1"
                            << "Так" << 0x00008000u;
}

void QuizWindowTest::captionsAndColours() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(uint, colour);
    QWidget* c = control(w(), name);
    // The fetched variable caption hides the helper of the same name; the leading :: reaches the
    // function.
    QCOMPARE(::caption(c), caption);
    QCOMPARE(colourOf(c), ui::color(colour));
    QVERIFY(c->isVisible());
    QVERIFY(c->isEnabled());
}

void QuizWindowTest::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    // A double, because sizes such as 8.25 and 13.5 points are not whole; for the same reason the
    // test reads pointSizeF.
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Command2") << "Command2"
                              << "MS Sans Serif" << 13.5 << 700 << false;
    QTest::newRow("Command1") << "Command1"
                              << "MS Sans Serif" << 8.25 << 400 << false;
    QTest::newRow("Label8") << "Label8"
                            << "MS Sans Serif" << 8.25 << 400 << false;
    QTest::newRow("Label7") << "Label7"
                            << "MS Sans Serif" << 8.25 << 700 << false;
    QTest::newRow("Label6") << "Label6"
                            << "Arial" << 15.75 << 700 << false;
    QTest::newRow("Label5") << "Label5"
                            << "Arial" << 15.75 << 700 << false;
    QTest::newRow("Label4") << "Label4"
                            << "Arial Black" << 12.0 << 900 << false;
    QTest::newRow("Label3") << "Label3"
                            << "Monotype Corsiva" << 24.0 << 700 << true;
    QTest::newRow("Label2") << "Label2"
                            << "Monotype Corsiva" << 24.0 << 700 << true;
    QTest::newRow("Label1") << "Label1"
                            << "Monotype Corsiva" << 24.0 << 700 << true;
}

void QuizWindowTest::fonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    const QFont font = control(w(), name)->font();
    // The design's family stands in as its substitute, asked for by name, and that is the font drawn.
    QCOMPARE(font.family(), ui::fontFamily(family));
    // QFontInfo tells which font was really found, where QFont only repeats the request. A missing
    // substitute therefore fails here although the comparison above passes. The prefix test lets
    // the found name carry an addition after the requested one.
    QVERIFY2(QFontInfo(font).family().startsWith(font.family()), qPrintable(QFontInfo(font).family()));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(int(font.weight()), weight);
    QCOMPARE(font.italic(), italic);
    // The substitute that stands in for the design's family shows Cyrillic.
    QVERIFY(QFontMetrics(font).inFont(QChar(0x0416)));
}

void QuizWindowTest::window_() {
    QCOMPARE(w().windowTitle(), QStringLiteral("Ловирис"));
    QVERIFY(!w().windowIcon().isNull());
    const Qt::WindowFlags flags = w().windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // 15270 by 10950 twips is 1018 by 730 pixels, smaller than the picture in both directions, so
    // the picture covers the whole window.
    QCOMPARE(w().size(), ui::pixelRect(0, 0, 15270, 10950).size());
    // The background picture, at its own size from the top-left corner; Image1 is hidden.
    const QImage background(QStringLiteral(":/quiz-background.jpg"));
    QCOMPARE(background.size(), QSize(1600, 1200));
    const QImage shot = w().grab().toImage();
    // Comparing equal coordinates shows that the picture is neither scaled nor shifted. All three
    // points lie inside Image1's box, pixels 0 to 1024 across and 40 to 665 down, so they would
    // show Image1's picture if it were visible. A small colour difference is allowed.
    for (QPoint at : {QPoint(500, 300), QPoint(5, 600), QPoint(1000, 100)})
        QVERIFY2(near(shot.pixelColor(at), background.pixelColor(at), 2),
                 qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
    QVERIFY(!w().Image1->isVisible());
    // The picture is loaded although the control stays hidden, and its size matches the control's:
    // 15360 / 15 = 1024 and 9375 / 15 = 625.
    QCOMPARE(w().Image1->picture().size(), QSize(1024, 625));
}

void QuizWindowTest::backColourBeyondThePicture() {
    // The picture ends at 1600 by 1200, so the pixel read below lies 50 beyond it each way, where
    // only the back colour can show.
    w().resize(1700, 1300);
    QCOMPARE(w().grab().toImage().pixelColor(1650, 1250), ui::color(0x0080FFFF));
}

void QuizWindowTest::shapeAndLines() {
    QCOMPARE(QRectF(w().Shape1->Left(), w().Shape1->Top(), w().Shape1->Width(), w().Shape1->Height()),
             QRectF(12480, 360, 255, 255));
    QCOMPARE(w().Shape1->fillColor(), ui::color(0x00FFFFFF));
    QVERIFY(w().Shape1->filled());
    QCOMPARE(w().Shape1->borderStyle(), ui::Shape::Border::None);
    const QImage shot = w().grab().toImage();
    // Half of the 255-twip side is 127, which leads to the middle of the 17-pixel disc.
    QCOMPARE(shot.pixelColor(ui::pixelRect(12480 + 127, 360 + 127, 0, 0).topLeft()), ui::color(0x00FFFFFF));
    // The four lines on the strip's lower edge, 4 pixels wide, at y 600.
    const QList<std::tuple<ui::Line*, int, uint>> lines{{w().Line4, 2460, 0x000000FF},
                                                        {w().Line3, 1680, 0x000000FF},
                                                        {w().Line2, 1020, 0x0000FF00},
                                                        {w().Line1, 3060, 0x0000FF00}};
    for (const auto& [line, middle, colour] : lines) {
        QCOMPARE(line->color(), ui::color(colour));
        for (int dy : {-1, 0, 1}) QCOMPARE(shot.pixelColor(middle / 15, 40 + dy), ui::color(colour));
        QVERIFY(shot.pixelColor(middle / 15, 40 + 4) != ui::color(colour));
    }
}

// The window's children run back to front: Image1 behind everything, Command2 in front,
// and the drawing surface of the crosses under the buttons, over all the rest.
void QuizWindowTest::stacking() {
    const QList<QWidget*> frontToBack{w().Command2, w().Command1, w().surface(), w().Label8, w().Label7, w().Shape1,
                                      w().Line4,    w().Line3,    w().Line2,     w().Line1,  w().Label6, w().Label5,
                                      w().Label4,   w().Label3,   w().Label2,    w().Label1, w().Image1};
    // Qt keeps child widgets in stacking order and moves a raised one to the end of this list, so
    // a higher index means nearer the front. Comparing neighbours is enough to fix the whole
    // order, and other children may stand in between.
    const QObjectList order = w().children();
    for (qsizetype n = 1; n < frontToBack.size(); ++n)
        QVERIFY2(order.indexOf(frontToBack[n - 1]) > order.indexOf(frontToBack[n]), qPrintable(QString::number(n)));
}

void QuizWindowTest::focusAndTabOrder() {
    // Without an active window QApplication::focusWidget() is null, so the test waits for
    // activation before looking at the focus.
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    QCOMPARE(QApplication::focusWidget(), w().Command2);
    QTest::keyClick(&w(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w().Command1);
    // Only the two buttons are tab stops, so the second Tab wraps round to the first.
    QTest::keyClick(&w(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w().Command2);
    for (QWidget* c : w().findChildren<QWidget*>())
        if (c != w().Command1 && c != w().Command2) QCOMPARE(c->focusPolicy(), Qt::NoFocus);
}

void QuizWindowTest::stateAtCreation() {
    // Constructed but never loaded, unlike the window from init: this is the state that loading
    // starts from.
    const Form1 fresh;
    for (std::int16_t value : {fresh.k, fresh.schet, fresh.i, fresh.ii, fresh.kk, fresh.sss, fresh.marker, fresh.marker2,
                               fresh.xxxx, fresh.v, fresh.p, fresh.oc, fresh.vip, fresh.coler, fresh.col})
        QCOMPARE(value, std::int16_t(0));
    // 1001 elements because index 1000 is valid as well as index 0; likewise 101 below for 0 to
    // 100.
    QCOMPARE(fresh.koord.size(), size_t(1001));
    for (const auto& row : fresh.koord) QVERIFY(std::all_of(row.begin(), row.end(), [](auto c) { return c == 0; }));
    QCOMPARE(fresh.koord[0].size(), size_t(1001));
    QCOMPARE(fresh.zap.size(), size_t(1001));
    QVERIFY(std::all_of(fresh.zap.begin(), fresh.zap.end(), [](const QString& t) { return t.isEmpty(); }));
    QCOMPARE(fresh.vybir.size(), size_t(101));
    QCOMPARE(fresh.bulo.size(), size_t(101));
    QVERIFY(std::all_of(fresh.bulo.begin(), fresh.bulo.end(), [](auto b) { return b == 0; }));
    // Before the load: the design's captions.
    QCOMPARE(fresh.Command2->caption(), QStringLiteral("Запитання №"));
    QCOMPARE(fresh.Label6->caption(), QStringLiteral("Label6"));
    QVERIFY(fresh.Image1->picture().isNull());
}

// The rows sit on both sides of each limit: 1000 is the last index accepted, 1001 and -1 the
// nearest ones refused, for row and column separately.
void QuizWindowTest::koordBounds_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("inside");
    QTest::newRow("0, 0") << 0 << 0 << true;
    QTest::newRow("1000, 1000") << 1000 << 1000 << true;
    QTest::newRow("1000, 0") << 1000 << 0 << true;
    QTest::newRow("1001, 1") << 1001 << 1 << false;
    QTest::newRow("1, 1001") << 1 << 1001 << false;
    QTest::newRow("-1, 1") << -1 << 1 << false;
    QTest::newRow("1, -1") << 1 << -1 << false;
}

// Every index of the declared bounds holds its own value; one outside them is an error.
void QuizWindowTest::koordBounds() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, inside);
    Form1 fresh;
    const std::int16_t q = std::int16_t(row), c = std::int16_t(column);
    if (!inside) {
        // Passes only if the access throws std::out_of_range; a write that quietly lands somewhere
        // fails the test.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, fresh.koord[q][c] = 7);
        return;
    }
    fresh.koord[q][c] = -7;
    QCOMPARE(fresh.koord[q][c], std::int16_t(-7));
    // The count takes in the cell just written, so 1 means that no other cell changed with it.
    int others = 0;
    for (const auto& r : fresh.koord) others += int(std::count_if(r.begin(), r.end(), [](auto v) { return v != 0; }));
    QCOMPARE(others, 1);
}

// The timer runs from construction, before any load. At 300 ms a tick, the 84 ticks of a countdown
// last 25.2 seconds.
void QuizWindowTest::timerTicksFromCreation() {
    const Form1 fresh;
    QVERIFY(fresh.Timer1.isActive());
    QCOMPARE(fresh.Timer1.interval(), 300);
}

void QuizWindowTest::label4SizesToItsText() {
    const QPoint place = ui::pixelRect(600, 0, 0, 0).topLeft();
    QCOMPARE(w().Label4->pos(), place);
    // The height with the opening caption, a single line, is the measure for the checks below.
    const int oneLine = w().Label4->height();
    const QString wide = QStringLiteral(
        "Покажи на малюнку те місце, де видно щось дуже далеке й маленьке, і натисни на нього один раз лівою кнопкою "
        "миші, а тоді натисни кнопку наступного запитання");
    w().Label4->setCaption(wide);
    QCOMPARE(w().Label4->pos(), place);
    // A long caption is not wrapped: the label grows past the window's edge and stays one line
    // high.
    QVERIFY(w().Label4->width() > w().width());
    QCOMPARE(w().Label4->height(), oneLine);
    w().Label4->setCaption(QStringLiteral("Перший рядок\r\nДругий\r\nТретій"));
    QCOMPARE(w().Label4->pos(), place);
    // Three lines must take about three times the height of one; 3 pixels of slack are allowed in
    // all.
    QVERIFY(w().Label4->height() >= 3 * oneLine - 3);
}

void QuizWindowTest::creditFitsItsBox() {
    const QString credit = w().Label8->caption();
    QVERIFY(!credit.isEmpty());
    // boundingRect measures the text as a single line and does not break at a newline, so the
    // width below is meaningful only without one.
    QVERIFY(!credit.contains(QLatin1Char('\n')));
    const QRect text = QFontMetrics(w().Label8->font()).boundingRect(credit);
    // The box is 1935 by 255 twips, that is 129 by 17 pixels. The measured width is printed on
    // failure, since it depends on the font found.
    QVERIFY2(text.width() <= w().Label8->width(), qPrintable(QString::number(text.width())));
    QVERIFY(QFontMetrics(w().Label8->font()).height() <= w().Label8->height());
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(QuizWindowTest)
#include "quiz_window_test.moc"
