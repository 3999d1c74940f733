// The teacher's window, driven as the teacher drives it: real clicks, drags and keys on a
// shown Form1, in a scratch working folder holding the sample picture.

#include "bank.h"
#include "design.h"
#include "entry/form1.h"
#include "entry/textlimit.h"
#include "faults.h"
#include "ink.h"
#include "photo.h"
#include "paint_log.h"
#include "support.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>


using entry::Form1;
using faults::Broken;
using support::fileBytes;
using support::type;

namespace {

// A point on Image1 given in window twips, as Image1's mouse events see it.
QPoint onPicture(int xTwips, int yTwips) { return QPoint(xTwips / 15, (yTwips - 600) / 15); }

// Whether the process ignores SIGXFSZ, from its signal mask in /proc.
bool ignoresFileSizeSignal(qint64 pid) {
    // An unreadable status file, as when the process is gone, counts as not ignoring the signal.
    // The caller polls, so an early false does no harm.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    // SigIgn is a hexadecimal mask in which signal n has bit n - 1, hence the shift by SIGXFSZ - 1
    // before the lowest bit is taken. mid(7) skips the seven characters of the label itself.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:")) return line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1) & 1;
    return false;
}

// Bytes as the bank stores a text, the two length bytes first.
QByteArray stored(const QString& text) {
    // The length is counted on the encoded bytes, not on the QString. "Так" becomes 03 00 D2 E0
    // EA: length 3, low byte first, then three Windows-1251 letters.
    const QByteArray bytes = bank::encode(text);
    // The high length byte is fixed at zero, so this holds for texts up to 255 bytes, well above
    // the 126 a record can take.
    return QByteArray(1, char(bytes.size())) + '\0' + bytes;
}

QStringList words(const char* line) { return QString::fromLatin1(line).split(u' '); }

// An X server of a test's own, on the first display free, on which no program has ever
// owned the clipboard or the primary selection: a freshly started desktop.
class XServer {
public:
    XServer() {
        server_.start(QStringLiteral("Xvfb"), words("-displayfd 1 -screen 0 1280x1024x24 -nolisten tcp"));
        // It prints its display's number once it takes clients.
        QByteArray number;
        while (!number.endsWith('\n') && server_.waitForReadyRead(20000)) number += server_.readAll();
        if (number.endsWith('\n')) display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    }
    ~XServer() {
        server_.terminate();
        server_.waitForFinished();
    }
    bool ok() const { return !display_.isEmpty(); }
    QProcessEnvironment environment() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), display_);
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return e;
    }
    // Runs an X tool to its end: what it printed, or nothing when it failed.
    std::optional<QString> run(const QString& tool, const QStringList& arguments) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(tool, arguments);
        if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    // Keeps `text` on the clipboard, its owner, until the process given back is ended.
    std::unique_ptr<QProcess> own(const QString& text) const {
        auto owner = std::make_unique<QProcess>();
        owner->setProcessEnvironment(environment());
        owner->start(QStringLiteral("xclip"), words("-quiet -selection clipboard"));
        owner->write(text.toUtf8());
        owner->closeWriteChannel();
        return owner;
    }
    bool clipboardOwned() const { return run(QStringLiteral("xclip"), words("-o -selection clipboard")).has_value(); }

private:
    QProcess server_;
    QString display_;
};

// What a stopped save's message says of each record of a bank file: the bytes of this save
// (whole, or only its first bytes), or the bytes it held before. The file as the message
// says it is, made of the two, or nothing when the message leaves a record unaccounted for.
std::optional<QByteArray> asSaid(const QString& message, const QString& file, const QByteArray& before, const QByteArray& saved) {
    constexpr int New = bank::RecordLength, Old = 0, Unsaid = -1;
    const int records = int(std::max(before.size(), saved.size()) / bank::RecordLength);
    QList<int> said(records + 1, Unsaid);  // by record number; a number of new bytes
    const auto set = [&](int from, int to, int state) {
        for (int r = std::max(from, 1); r <= std::min(to, records); ++r) said[r] = state;
    };
    const auto each = [&](const char* pattern, const auto& claim) {
        for (const auto& m : QRegularExpression(QString::fromUtf8(pattern)).globalMatch(message)) claim(m);
    };
    each("Банк запитань лишився таким, яким був", [&](const auto&) { set(1, records, Old); });
    each("Запитання №1 збережено повністю в обох файлах", [&](const auto&) { set(1, 4, New); });
    each("Запитання №1–(\\d+) збережено повністю в обох файлах", [&](const auto& m) { set(1, 4 * m.captured(1).toInt(), New); });
    each("Від запитання №(\\d+) далі банк містить те, що було в ньому раніше",
         [&](const auto& m) { set(4 * m.captured(1).toInt() - 3, records, Old); });
    each(
        "Запитання №(\\d+) записано лише частково \\((\\d) з 4 записів\\); від запису №(\\d+) далі банк містить те, що було в "
        "ньому раніше",
        [&](const auto& m) {
            const int first = 4 * m.captured(1).toInt() - 3;
            set(first, first + m.captured(2).toInt() - 1, New);
            set(m.captured(3).toInt(), records, Old);
        });
    each("Лише у файлі «([^»]+)» запис №(\\d+) уже новий", [&](const auto& m) {
        if (m.captured(1) == file) set(m.captured(2).toInt(), m.captured(2).toInt(), New);
    });
    each("Але у файлі «([^»]+)» запис №(\\d+) записано частково: нові лише перші (\\d+) з 128 байтів", [&](const auto& m) {
        if (m.captured(1) == file) set(m.captured(2).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    });
    QByteArray bytes;
    for (int r = 1; r <= records; ++r) {
        if (said[r] == Unsaid) return std::nullopt;
        const qsizetype at = qsizetype(r - 1) * bank::RecordLength;
        bytes += saved.mid(at, said[r]) + before.mid(at + said[r], bank::RecordLength - said[r]);
    }
    return bytes;
}

// Collects the lines a save prints on the form's surface, in the order they were printed. The
// tests read it to see which records a save got through.
QStringList echo(const Form1& w) {
    QStringList lines;
    for (const auto& line : w.surface()->printed()) lines << line.text;
    return lines;
}

}  // namespace

class EntryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Declared after dir, so it would also be destroyed before it. The window works with files
    // named relative to that folder.
    std::unique_ptr<Form1> w;
    // Texts the form reports through its reporter, in order. Tests compare this list where a user
    // would have read a message, and an empty list means the action was silent.
    QStringList messages;

    [[nodiscard]] bool open() {
        w = std::make_unique<Form1>();
        w->setReporter([this](const QString& m) { messages << m; });
        w->Form_Load();
        w->setGeometry(0, 0, 1100, 800);  // room for the whole picture box on the test screen
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(w->Image1, button, {}, from);
        QTest::mouseMove(w->Image1, to);
        QTest::mouseRelease(w->Image1, button, {}, to);
    }
    // One question as the teacher enters it: number it, type its text, drag its rectangle.
    void enter(const QString& text, QPoint from, QPoint to) {
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (n > 0) QTest::keyClick(w->Text1, Qt::Key_Return);
            type(w->Text1, lines[n]);
        }
        drag(from, to);
    }
    QWidget* control(const QString& name) const {
        const QList<std::pair<QString, QWidget*>> controls{
            {"Text1", w->Text1},   {"Command2", w->Command2}, {"Command1", w->Command1}, {"Label4", w->Label4},
            {"Label3", w->Label3}, {"Label1", w->Label1},     {"Image1", w->Image1},     {"Label2", w->Label2},
            {"Image2", w->Image2}, {"Image3", w->Image3}};
        for (const auto& [n, c] : controls)
            if (n == name) return c;
        return nullptr;
    }

private slots:
    void init();
    void cleanup();
    void startUp();
    void design_data();
    void design();
    void numbering();
    void errorPath_data();
    void errorPath();
    void thousandFirstQuestion();
    void dragDirections_data();
    void dragDirections();
    void dragWithoutMove();
    void anyButtonAndIdleMoves();
    void coordinateRounding_data();
    void coordinateRounding();
    void keyboard();
    void saveRecordsAndEcho();
    void saveWithoutQuestions();
    void echoOnScreenAsAfterAWholeRepaint();
    void laterSaveOverwritesFromRecordOne();
    void textLimit_data();
    void textLimit();
    void editsCutAtTheLimit_data();
    void editsCutAtTheLimit();
    void undoRedoAtTheLimit_data();
    void undoRedoAtTheLimit();
    void bankHoldsWhatTheBoxShows_data();
    void bankHoldsWhatTheBoxShows();
    void cutTextSavesWhole();
    void saveRefusesTooLongText();
    void hugePhoto();
    void fileFailureStopsSave_data();
    void fileFailureStopsSave();
    void typedTextKept_data();
    void typedTextKept();
    void shiftEnterBreaksTheLine();
    void saveSaysWhatIsOnDisk_data();
    void saveSaysWhatIsOnDisk();
    void everyByteLimit_data();
    void everyByteLimit();
    void fileSizeLimitDoesNotEndTheProgram();
    void stoppedAfterSomeWrites_data();
    void stoppedAfterSomeWrites();
    void pasteWithNothingOnTheClipboard();
};

void EntryTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
    QVERIFY(QDir().mkdir(QStringLiteral("мал")));
    QVERIFY(QFile::copy(QStringLiteral(SAMPLE_DIR "/мал/1.jpg"), QStringLiteral("мал/1.jpg")));
    messages.clear();
    QVERIFY(open());
}

void EntryTest::cleanup() {
    // The window goes before its folder. Until the next init, the current directory is the one
    // just removed.
    w.reset();
    dir.reset();
}

// Checks the state Form_Load leaves behind: the picture box is visible but has no picture yet,
// since that is loaded by the first click on Command1.
void EntryTest::startUp() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(w->marker, 1);
    QVERIFY(!w->Label1->isVisible());
    QVERIFY(w->Image1->isVisible());
    QVERIFY(w->Image1->picture().isNull());
    QVERIFY(w->Label2->isVisible() && w->Image2->isVisible() && w->Image3->isVisible());
    QCOMPARE(w->Label4->caption(), ui::dateText());
    QVERIFY(w->Label3->caption().contains(QLatin1Char(':')));
    QCOMPARE(QApplication::focusWidget(), w->Command1);
    QVERIFY(w->Command1->isEnabled() && w->Command2->isEnabled());
    QVERIFY(!w->Timer1.isActive());
    // No minimise or maximise box; the design opens maximised.
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    // open used a plain show with a fixed size, so the design's own way of showing is tried here.
    // Maximising may take effect only after some events, hence the retrying check.
    w->showDesign();
    QTRY_VERIFY(w->isMaximized());
}

// The row name is also the control's name, which design passes to control(). Sizes are in twips,
// so Command2's {-120, 10320, 4695, 615} stands for left -8, top 688, width 313 and height 41 in
// pixels.
void EntryTest::design_data() {
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");  // text colour of labels, back colour of buttons and the text box
    const auto row = [](const char* name, QRect r, const QString& caption, QColor colour) {
        QTest::newRow(name) << r << caption << colour;
    };
    row("Text1", {120, 0, 15015, 615}, QStringLiteral("Введи в це вікно текст до запитання при потребі"), QColor(0, 0, 255));
    row("Command2", {-120, 10320, 4695, 615}, QStringLiteral("Не натискати !!! Записати  по закінчені вводу"),
        QColor(255, 128, 128));
    row("Command1", {0, 9960, 4575, 375}, QStringLiteral("Вивести зображення на екран"), QColor(255, 255, 192));
    row("Label4", {13080, 10200, 1575, 495}, ui::dateText(), QColor(255, 0, 0));
    row("Label1", {4800, 10200, 6735, 495}, QStringLiteral("Обведи вірну відповідь прямокутником"), QColor(192, 0, 192));
    // This prompt has the palette's highlighted-text colour rather than a fixed one, so the
    // expected value is asked of the running application.
    row("Label2", {120, 1920, 15135, 2535},
        QStringLiteral("Обведи вірну відповідь на запитання №1 прямокутником та введи у вікно саме запитання (при потребі)"),
        QApplication::palette().color(QPalette::HighlightedText));
    // Picture boxes have neither caption nor colour to compare, so these rows leave both empty and
    // design checks their geometry alone.
    row("Image1", {0, 600, 15360, 9375}, {}, {});
    row("Image2", {1200, 8160, 900, 1575}, {}, {});
    row("Image3", {2880, 8160, 975, 1575}, {}, {});
}

void EntryTest::design() {
    QWidget* control = this->control(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    // The expected rectangle goes through ui::pixelRect, so the check follows that function's
    // rounding instead of repeating it here.
    QCOMPARE(control->geometry(), ui::pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // The widget's actual class decides what caption and colour mean: fore colour for a label,
    // back colour for a button, palette base for the text box. A widget of another class gets no
    // check beyond its geometry.
    if (auto* label = qobject_cast<ui::Label*>(control)) {
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->foreColor(), colour);
    } else if (auto* button = qobject_cast<ui::Button*>(control)) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(button->backColor(), colour);
    } else if (auto* box = qobject_cast<ui::TextBox*>(control)) {
        QCOMPARE(box->text(), caption);
        QCOMPARE(box->palette().color(QPalette::Base), colour);
    }
}

// Follows k, kin and the button states through three questions and a save. k is the current
// question's number, and Command1 stays disabled from its click until the drag is done, so a
// question cannot be skipped.
void EntryTest::numbering() {
    // Fonts as designed.
    QCOMPARE(w->Label1->font().family(), ui::fontFamily(QStringLiteral("Monotype Corsiva")));
    QVERIFY(w->Label1->font().italic() && w->Label1->font().bold());
    QCOMPARE(w->Label2->font().pointSizeF(), 26.25);
    QCOMPARE(w->Label2->font().weight(), QFont::Normal);
    // Stacking: the band over the picture, the picture over the prompt and the decorations.
    const QObjectList order = w->children();
    QVERIFY(order.indexOf(w->Shape1) > order.indexOf(w->Image1));
    QVERIFY(order.indexOf(w->Image1) > order.indexOf(w->Label2));
    QVERIFY(order.indexOf(w->Text1) > order.indexOf(w->surface()));

    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(w->k, 1);
    QCOMPARE(w->kin, 1);
    QCOMPARE(w->Text1->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QVERIFY(!w->Command1->isEnabled());
    QVERIFY(w->Label1->isVisible());
    QVERIFY(!w->Image1->picture().isNull());

    drag(onPicture(1500, 1500), onPicture(3000, 3000));
    QVERIFY(w->Command1->isEnabled());
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    drag(onPicture(1500, 1500), onPicture(3000, 3000));
    // After the second drag k is still 2, but the prompt already names question 3, the one the
    // next click will start.
    QCOMPARE(w->Label2->caption(), QStringLiteral("Обведи прямокутником вірну відповідь на запитання №3"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(w->Text1->text(), QStringLiteral("3"));
    QCOMPARE(w->k, 3);

    // After a save the numbers start again from 1.
    drag(onPicture(1500, 1500), onPicture(3000, 3000));
    // The save resets k but leaves kin at 3. kin takes the new number only with the next click on
    // Command1, which is what lets a repeated save write the same questions again.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(w->k, 0);
    QCOMPARE(w->kin, 3);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(w->k, 1);
    QCOMPARE(w->kin, 1);
    QCOMPARE(w->Text1->text(), QStringLiteral("1"));
}

void EntryTest::errorPath_data() {
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("afterFirstQuestion");
    const QString picture = QStringLiteral("мал/1.jpg");
    QTest::newRow("no folder") << Broken::Absent << QStringLiteral("мал") << false;
    QTest::newRow("no file") << Broken::Absent << picture << false;
    QTest::newRow("not a picture") << Broken::Text << picture << false;
    QTest::newRow("no file, second question") << Broken::Absent << picture << true;
    QTest::newRow("a folder in its place") << Broken::Folder << picture << false;
    QTest::newRow("damaged, second question") << Broken::CutShort << picture << true;
    QTest::newRow("a FIFO in its place") << Broken::Fifo << picture << false;
}

void EntryTest::errorPath() {
    QFETCH(Broken, broken);
    QFETCH(QString, name);
    QFETCH(bool, afterFirstQuestion);
    if (afterFirstQuestion) enter(QStringLiteral("Перше"), onPicture(1500, 1500), onPicture(3000, 3000));
    const QImage before = w->Image1->picture();
    const QString textBefore = w->Text1->text();
    const std::int16_t kBefore = w->k;

    QVERIFY(faults::breakFile(broken, name));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QVERIFY(messages.isEmpty());
    QVERIFY(w->Image1->isVisible());
    QCOMPARE(w->Image1->picture(), before);
    QCOMPARE(w->k, kBefore);
    QCOMPARE(w->kin, kBefore);
    QCOMPARE(w->Text1->text(), textBefore);
    QVERIFY(!w->Command1->isEnabled());
    QVERIFY(w->Command2->isEnabled());

    // The way on is a drag on the still visible picture box: it rewrites question k.
    drag(onPicture(4500, 4500), onPicture(6000, 6000));
    QVERIFY(w->Command1->isEnabled());
    QCOMPARE(w->koord[kBefore][1], 4500);
    QCOMPARE(w->koord[kBefore][4], 6000);
}

// Sets k directly instead of entering a thousand questions. At 1000 the click adds nothing and
// leaves Command1 disabled, so saving remains open as the way on.
void EntryTest::thousandFirstQuestion() {
    w->k = 1000;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(w->k, 1000);
    QVERIFY(!w->Command1->isEnabled());
    QVERIFY(w->Command2->isEnabled());
}

void EntryTest::dragDirections_data() {
    QTest::addColumn<QPoint>("from");  // window twips
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRectF>("band");  // left, top, width, height in twips
    QTest::newRow("top-left to bottom-right") << QPoint(1500, 1200) << QPoint(4500, 3000) << QRectF(1500, 1200, 3000, 1800);
    QTest::newRow("140 x 140 pixels") << QPoint(1500, 1500) << QPoint(3600, 3600) << QRectF(1500, 1500, 2100, 2100);
    QTest::newRow("one pixel each way") << QPoint(1500, 1500) << QPoint(1515, 1515) << QRectF(1500, 1500, 15, 15);
    QTest::newRow("bottom-left to top-right") << QPoint(1500, 3000) << QPoint(4500, 1200) << QRectF(1500, 1200, 3000, 1800);
    QTest::newRow("top-right to bottom-left") << QPoint(4500, 1200) << QPoint(1500, 3000) << QRectF(1500, 1200, 3000, 1800);
    QTest::newRow("bottom-right to top-left") << QPoint(4500, 3000) << QPoint(1500, 1200) << QRectF(1500, 1200, 3000, 1800);
    QTest::newRow("straight up") << QPoint(3000, 4500) << QPoint(3000, 1500) << QRectF(3000, 1500, 0, 3000);
    QTest::newRow("back where it began") << QPoint(3000, 3000) << QPoint(3000, 3000) << QRectF(3000, 3000, 0, 0);
    QTest::newRow("left column to top row") << QPoint(0, 1500) << QPoint(1500, 600) << QRectF(0, 600, 1500, 900);
    QTest::newRow("past the left edge") << QPoint(1500, 1500) << QPoint(-150, 3000) << QRectF(-150, 1500, 1650, 1500);
}

void EntryTest::dragDirections() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRectF, band);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QTest::mousePress(w->Image1, Qt::LeftButton, {}, onPicture(from.x(), from.y()));
    QVERIFY(!w->Label1->isVisible());
    QCOMPARE(w->marker, 100);
    QTest::mouseMove(w->Image1, onPicture(to.x(), to.y()));
    QCOMPARE(QRectF(w->Shape1->Left(), w->Shape1->Top(), w->Shape1->Width(), w->Shape1->Height()), band);
    // The outline covers the dragged pixels exactly; with no width or height, a line or a dot.
    QRect dragged = ui::pixelRect(band.x(), band.y(), band.width(), band.height());
    dragged.setSize(dragged.size().expandedTo(QSize(1, 1)));
    QCOMPARE(ink::bounds(*w->Shape1), dragged);
    // The release point is not read: the rectangle ends at the last move.
    QTest::mouseRelease(w->Image1, Qt::LeftButton, {}, onPicture(7500, 7500));
    const std::array<std::int16_t, 4> stored{w->koord[1][1], w->koord[1][2], w->koord[1][3], w->koord[1][4]};
    QCOMPARE(stored, (std::array<std::int16_t, 4>{std::int16_t(from.x()), std::int16_t(to.x()), std::int16_t(from.y()),
                                                  std::int16_t(to.y())}));
    QCOMPARE(w->marker, 1);
    QCOMPARE(w->zap[1], QStringLiteral("1"));  // nothing typed: its own number
    QVERIFY(!w->Image1->isVisible());
    QVERIFY(w->Command1->isEnabled());
    QCOMPARE(w->Label2->caption(), QStringLiteral("Обведи прямокутником вірну відповідь на запитання №2"));
    // The band stays where the drag left it, over the picture at the next question.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(w->Shape1->Left(), band.x());
    QVERIFY(w->Shape1->isVisible());
}

// A press and release with no move between them still finish the question and store its text. x1
// and Y1 take the press point, but the four koord values and the band stay untouched.
void EntryTest::dragWithoutMove() {
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    type(w->Text1, QStringLiteral("Де сонце?"));
    QTest::mousePress(w->Image1, Qt::LeftButton, {}, onPicture(1500, 1500));
    QTest::mouseRelease(w->Image1, Qt::LeftButton, {}, onPicture(1500, 1500));
    QCOMPARE(w->x1, 1500);
    QCOMPARE(w->Y1, 1500);
    for (int c = 1; c <= 4; ++c) QCOMPARE(w->koord[1][c], 0);
    QCOMPARE(w->Shape1->Left(), 6720.0);  // still at its design place
    QCOMPARE(w->zap[1], QStringLiteral("Де сонце?"));
    QVERIFY(!w->Image1->isVisible());
    QVERIFY(w->Command1->isEnabled());
}

void EntryTest::anyButtonAndIdleMoves() {
    // Moves with no press before them change nothing.
    QTest::mouseMove(w->Image1, onPicture(3000, 3000));
    QTest::mouseMove(w->Image1, onPicture(4500, 4500));
    QCOMPARE(w->x2, 0);
    QCOMPARE(w->Shape1->Left(), 6720.0);
    // No question has been started, so k is 0 and row 0 is where a stray move would have left its
    // mark.
    QCOMPARE(w->koord[0][2], 0);

    // Each round starts a new question, because the release ended the one before. The checks index
    // koord by w->k, which is 1 in the first round and 2 in the second.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        drag(onPicture(1500, 1500), onPicture(3000, 4500), button);
        QCOMPARE(w->koord[w->k][2], 3000);
        QCOMPARE(w->koord[w->k][4], 4500);
        QVERIFY(w->Command1->isEnabled());
    }
    // After the release, moves are idle again.
    QTest::mouseMove(w->Image1, onPicture(6000, 6000));
    // x2 still holds the end of the last drag, so the move to 6000 was ignored once the button was
    // up.
    QCOMPARE(w->x2, 3000);
}

// y is measured from the top of the picture, and Y1 adds its 600 twips. 1.5 gives 601.5, which
// rounds to the even 602, and -700.5 gives -100.5, which rounds to -100. 32500 alone would fit in
// 16 bits, but 33100 does not, so the sum is what gets held at 32767.
void EntryTest::coordinateRounding_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("Y1");
    QTest::newRow("halves to even") << 2.5f << 0.5f << 2 << 600;
    QTest::newRow("odd halves up") << 3.5f << 1.5f << 4 << 602;
    QTest::newRow("negative") << -2.5f << -700.5f << -2 << -100;
    QTest::newRow("beyond 16 bits saturates") << 40000.0f << 32500.0f << 32767 << 32767;
    QTest::newRow("below 16 bits saturates") << -40000.0f << -40000.0f << -32768 << -32768;
}

void EntryTest::coordinateRounding() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, x1);
    QFETCH(int, Y1);
    // The handler is called directly because mouse events arrive in whole pixels, 15 twips apart,
    // and could not deliver halves of a twip.
    w->Image1_MouseDown(1, 0, x, y);
    QCOMPARE(w->x1, x1);
    QCOMPARE(w->Y1, Y1);
}

// The tab order is Command1, Command2, Text1 and round again. Keys go to whatever has the focus at
// that moment, so a wrong step shows up at once.
void EntryTest::keyboard() {
    QCOMPARE(QApplication::focusWidget(), w->Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Command1);

    // A disabled Command1 is passed over; Enter in the text box starts a new line.
    QTest::keyClick(w->Command1, Qt::Key_Space);
    QCOMPARE(w->k, 1);
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    type(w->Text1, QStringLiteral("Рядок"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    type(w->Text1, QStringLiteral("другий"));
    QCOMPARE(w->Text1->text(), QStringLiteral("Рядок\r\nдругий"));
    // Tab leaves the text box instead of putting a tab character into the question.
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Command2);
    QTest::keyClick(w->Command2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->Text1);
}

// A question takes four records in each file, one per coordinate in koord's order, and its text is
// repeated in all four. Two questions therefore make eight records of 128 bytes.
void EntryTest::saveRecordsAndEcho() {
    enter(QStringLiteral("Так"), onPicture(1200, 1200), onPicture(3000, 2400));
    enter(QStringLiteral("Рядок\nдругий"), onPicture(1500, 1500), onPicture(-120, 3000));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QVERIFY(messages.isEmpty());

    const QByteArray coords = fileBytes(bank::CoordinateFile), texts = fileBytes(bank::TextFile);
    QCOMPARE(coords.size(), 8 * 128);
    QCOMPARE(texts.size(), 8 * 128);
    const std::array<std::int16_t, 8> expected{1200, 3000, 1200, 2400, 1500, -120, 1500, 3000};
    for (int r = 1; r <= 8; ++r) {
        const QByteArray record = coords.mid((r - 1) * 128, 128);
        // Coordinates are 16-bit values with the low byte first. -120 is stored as 88 FF, and the
        // cast to int16_t turns the joined bytes back into a negative number.
        QCOMPARE(std::int16_t(std::uint8_t(record[0]) | std::uint8_t(record[1]) << 8), expected[r - 1]);
        // The second text is 13 bytes, 0D as its length: five letters, CR LF, six letters. Its
        // first nine stored bytes are compared. Explicit sizes are needed because the zero length
        // byte would otherwise end the literal.
        const QByteArray text =
            r <= 4 ? QByteArray("\x03\x00\xD2\xE0\xEA", 5) : QByteArray("\x0D\x00\xD0\xFF\xE4\xEE\xEA\x0D\x0A", 9);
        QCOMPARE(texts.mid((r - 1) * 128, text.size()), text);
    }

    const QStringList lines = echo(*w);
    // Eight coordinates, four one-line texts, four two-line texts and a closing number make 8 + 4
    // + 8 + 1 = 21 lines.
    QCOMPARE(lines.size(), 8 + 4 * 3 + 1);  // the two-line text echoes as two lines
    // A number is printed with a space after it and, unless it is negative, one before it, so 1200
    // is " 1200 " and -120 is "-120 ".
    QCOMPARE(lines.mid(0, 4), (QStringList{" 1200 ", "Так", " 3000 ", "Так"}));
    QCOMPARE(lines.mid(8, 4), (QStringList{" 1500 ", "Рядок", "другий", "-120 "}));
    // The closing number is one more than the count of questions saved: 3 after two, and " 1 "
    // when there were none.
    QCOMPARE(lines.last(), QStringLiteral(" 3 "));
    QCOMPARE(w->k, 0);
    QCOMPARE(w->kin, 2);
    // Each line one below the other from the top; a second save continues below.
    QVERIFY(w->surface()->printed().at(1).top > w->surface()->printed().at(0).top);
    // k is already 0, yet this save repeats both questions because kin still holds 2. The files
    // come out the same, and the echo doubles.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(echo(*w).size(), 2 * lines.size());
    QVERIFY(w->surface()->printed().at(lines.size()).top > w->surface()->printed().at(lines.size() - 1).top);
    QCOMPARE(fileBytes(bank::CoordinateFile), coords);
}

// Each printed line repaints only its own row, and the rows together show what a repaint of
// the whole window shows.
void EntryTest::echoOnScreenAsAfterAWholeRepaint() {
    enter(QStringLiteral("Так"), onPicture(1200, 1200), onPicture(3000, 2400));
    enter(QStringLiteral("Рядок\nдругий"), onPicture(1500, 1500), onPicture(-120, 3000));
    // The log starts after the questions are entered, so it holds only what the save and its click
    // paint.
    painttest::PaintLog log(*w);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // The window is captured before repaintedWhole is called below. In the other order a row
    // missed by the partial repaints would already have been mended.
    const QImage shown = painttest::onScreen(*w);
    // Besides the pressed button and the text box that lost the focus, only the short rows at
    // the left edge are painted.
    const QRegion others = QRegion(w->Command2->geometry()) + w->Text1->geometry();
    const QRect rows = log.area(w->surface()).subtracted(others).boundingRect();
    QVERIFY2(rows.right() < w->width() / 4, qPrintable(QString::number(rows.right())));
    QCOMPARE(shown, painttest::repaintedWhole(*w));
}

// With no question entered, a save creates neither file and prints just the closing number.
void EntryTest::saveWithoutQuestions() {
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QVERIFY(!QFile::exists(bank::CoordinateFile));
    QVERIFY(!QFile::exists(bank::TextFile));
    QCOMPARE(echo(*w), QStringList{" 1 "});
    QCOMPARE(w->k, 0);
}

// Five questions make 20 records, 2560 bytes. The new save of one question replaces the first four
// records, 512 bytes, and leaves the rest, so a shorter session does not shorten the bank.
void EntryTest::laterSaveOverwritesFromRecordOne() {
    for (int q = 1; q <= 5; ++q)
        enter(QStringLiteral("Питання %1").arg(q), onPicture(150 * q, 1500), onPicture(3000 + 150 * q, 3000));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    const QByteArray first = fileBytes(bank::CoordinateFile), firstTexts = fileBytes(bank::TextFile);
    enter(QStringLiteral("Нове"), onPicture(4500, 4500), onPicture(6000, 6000));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    const QByteArray second = fileBytes(bank::CoordinateFile), secondTexts = fileBytes(bank::TextFile);
    QCOMPARE(second.size(), 2560);
    QCOMPARE(secondTexts.size(), 2560);
    QCOMPARE(second.mid(512), first.mid(512));
    QCOMPARE(secondTexts.mid(512), firstTexts.mid(512));
    // 4500 is 0x1194, stored low byte first as 94 11.
    QCOMPARE(second.left(2), QByteArray("\x94\x11", 2));  // 4500
    // The old text here, "Питання 1", was nine bytes long. Zeros after the four of "Нове" show
    // that a shorter text leaves no remains of a longer one behind it.
    QCOMPARE(secondTexts.mid(2, 8), bank::encode(QStringLiteral("Нове")).append(QByteArray(4, 0)));
}

// A record is 128 bytes and two hold the length, which leaves 126 for the text. The rows stand on
// either side of that limit.
void EntryTest::textLimit_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("kept");
    QTest::newRow("126 bytes") << 126 << 126;
    QTest::newRow("127 bytes") << 127 << 126;
}

// A text put in whole is kept to what one record holds, and the save takes all of it.
void EntryTest::textLimit() {
    QFETCH(int, bytes);
    QFETCH(int, kept);
    enter(QStringLiteral("Коротке"), onPicture(1500, 1500), onPicture(3000, 3000));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // setText puts the text in without any key or paste, so this shows the limit acts on changes
    // made from code too. "ї" takes one byte, so letters and bytes count alike.
    w->Text1->setText(QString(bytes, QChar(u'ї')));
    QCOMPARE(w->Text1->text(), QString(kept, QChar(u'ї')));
    drag(onPicture(1500, 1500), onPicture(3000, 3000));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QVERIFY(messages.isEmpty());
    // Question 1 fills the first four records, so question 2 starts at byte 512. With 126 bytes of
    // text, the comparison covers the whole record.
    QCOMPARE(fileBytes(bank::TextFile).mid(4 * 128, 2 + kept), stored(QString(kept, QChar(u'ї'))));
    QCOMPARE(w->k, 0);
}

// Each edit that would take the text past 126 bytes as stored is cut back at once to what
// fits, at a character boundary, with a beep; what stood in the box before stays.
void EntryTest::editsCutAtTheLimit_data() {
    QTest::addColumn<QString>("before");  // in the box, all of it selected when `select`
    QTest::addColumn<bool>("select");
    QTest::addColumn<QString>("typed");  // typed key by key; "\n" is Enter
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cuts");
    const QString a120(120, u'а'), a125(125, u'а'), a126(126, u'а');
    QTest::newRow("a paste of 200 letters") << QString() << true << QString() << QString(200, u'ж') << QString(126, u'ж') << 1;
    QTest::newRow("a paste after text") << a120 << false << QString() << QStringLiteral("Київ Львів") << a120 + "Київ Л" << 1;
    QTest::newRow("a paste over a selection") << a126 << true << QString() << QString(300, u'б') << QString(126, u'б') << 1;
    QTest::newRow("typing past the limit") << a125 << false << QStringLiteral("бвг") << QString() << a125 + "б" << 2;
    QTest::newRow("Enter at the limit") << a126 << false << QStringLiteral("\n") << QString() << a126 << 1;
    QTest::newRow("Enter one byte short") << a125 << false << QStringLiteral("\n") << QString() << a125 << 1;
    QTest::newRow("Enter with room for it") << QString(124, u'а') << false << QStringLiteral("\n") << QString()
                                            << QString(124, u'а') + "\r\n"
                                            << 0;
    QTest::newRow("a pasted line break is two bytes")
        << a120 << false << QString() << QStringLiteral("ab\ncdef") << a120 + "ab\r\ncd" << 1;
    // What the code page lacks is refused, a pair of surrogates as one character, and what
    // is left of the edit goes in.
    QTest::newRow("characters the code page lacks")
        << QString() << true << QString() << QString(100, u'✓') + "так" + QString(30, QChar(0x263A)) << QStringLiteral("так")
        << 1;
    const QString emoji = QString::fromUtf8("\U0001F600");
    QTest::newRow("an emoji refused whole") << a125 << false << QString() << emoji + emoji + "б" << a125 + "б" << 1;
    // A letter and its combining mark compose into the one letter the code page holds.
    QTest::newRow("a letter with its mark") << a125 << false << QString() << QStringLiteral("и\u0306") << a125 + "й" << 0;
}

void EntryTest::editsCutAtTheLimit() {
    QFETCH(QString, before);
    QFETCH(bool, select);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cuts);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // An empty before leaves the "1" that the click put in the box, which is also what the undo
    // below must bring back.
    if (!before.isEmpty()) w->Text1->setText(before);
    if (select)
        w->Text1->selectAll();
    else
        w->Text1->moveCursor(QTextCursor::End);
    // The spy is made only now, so any cut while the starting text was put in would not be
    // counted.
    QSignalSpy cut(w->Text1->findChild<entry::TextLimit*>(), &entry::TextLimit::cut);
    for (QChar c : typed) {
        if (c == u'\n')
            QTest::keyClick(w->Text1, Qt::Key_Return);
        else
            type(w->Text1, QString(c));
    }
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(w->Text1->text(), after);
    QVERIFY(bank::encode(w->Text1->text()).size() <= bank::MaxTextBytes);
    QCOMPARE(cut.size(), cuts);
    // A QTextDocument counts its closing paragraph separator as a character, so the last caret
    // position is one less than characterCount.
    QCOMPARE(w->Text1->textCursor().position(), w->Text1->document()->characterCount() - 1);  // the caret after it
    // One undo takes back the edit and its cut together.
    if (cuts == 1 && typed.isEmpty()) {
        w->Text1->undo();
        QCOMPARE(w->Text1->text(), before.isEmpty() ? QStringLiteral("1") : before);
    }
}

// Undo and redo after an edit that the box cut or refused go as in a box without a limit:
// every undo takes the text back to one it showed before an edit, down to the number, and
// redo brings the same texts back in turn; an edit kept out whole leaves nothing to undo.
// Each step is "k:" keys as QTest::keyClicks types them, "t:" characters typed one key each,
// "p:" a paste, "i:" an input method's commit, or "Enter".
void EntryTest::undoRedoAtTheLimit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    const QString a120(120, u'a'), x120(120, u'x');
    QTest::newRow("typed keys") << QStringList{"k:" + QString(125, u'a'), "k:bcd"} << QString(125, u'a') + "b";
    QTest::newRow("a paste") << QStringList{"k:abc", "p:" + QString(200, u'x')} << "abc" + QString(123, u'x');
    QTest::newRow("an input method's commit") << QStringList{"k:abc", "p:" + x120, "i:defgh"} << "abc" + x120 + "def";
    QTest::newRow("Enter at the limit") << QStringList{"k:abc", "Enter", "p:" + QString(121, u'x'), "Enter", "k:y"}
                                        << "abc\r\n" + QString(121, u'x');
    QTest::newRow("a key refused") << QStringList{"k:abc", QStringLiteral("t:ab\U0001F600c")} << "abcabc";
    QTest::newRow("a paste in part refused") << QStringList{"k:abc", QStringLiteral("p:d\u2764\uFE0Fe"), "k:f"} << "abcdef";
    QTest::newRow("a commit refused") << QStringList{"k:abc", QStringLiteral("i:\u6C49\u5B57"), "k:d"} << "abcd";
    QTest::newRow("a mark typed after its letter")
        << QStringList{"k:ab", QStringLiteral("t:\u0438\u0306"), "k:c"} << QStringLiteral("ab\u0439c");
}

void EntryTest::undoRedoAtTheLimit() {
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));  // Qt's complaints of positions out of range
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QStringList shown{w->Text1->text()};  // the number, selected: the first key replaces it
    const auto record = [&] {
        if (w->Text1->text() != shown.last()) shown << w->Text1->text();
    };
    for (const QString& step : steps) {
        const QString text = step.mid(2);
        if (step == QLatin1String("Enter")) {
            QTest::keyClick(w->Text1, Qt::Key_Return);
        } else if (step.startsWith(QLatin1String("k:"))) {
            for (QChar c : text) QTest::keyClicks(w->Text1, QString(c)), record();
        } else if (step.startsWith(QLatin1String("t:"))) {
            for (const char32_t c : text.toUcs4()) type(w->Text1, QString::fromUcs4(&c, 1)), record();
        } else if (step.startsWith(QLatin1String("p:"))) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(w->Text1, &commit);
        }
        record();
    }
    QCOMPARE(w->Text1->text(), after);
    // Back: each undo to a text shown before, earlier than the last, down to the first.
    QList<qsizetype> back;
    for (qsizetype at = shown.size() - 1; w->Text1->document()->isUndoAvailable();) {
        QVERIFY2(back.size() < shown.size(), "more undos than edits");
        QTest::keySequence(w->Text1, QKeySequence::Undo);
        const qsizetype was = shown.lastIndexOf(w->Text1->text(), at - 1);
        QVERIFY2(was >= 0, qPrintable(QStringLiteral("undo to %1, no earlier text").arg(w->Text1->text())));
        back << (at = was);
    }
    QCOMPARE(w->Text1->text(), shown.first());
    // Forth: redo through the same texts the other way, to the last.
    QList<qsizetype> forth;
    while (w->Text1->document()->isRedoAvailable() && forth.size() < shown.size()) {
        QTest::keySequence(w->Text1, QKeySequence::Redo);
        forth.prepend(shown.lastIndexOf(w->Text1->text()));
    }
    back.removeLast();
    back.prepend(shown.size() - 1);
    QCOMPARE(forth, back);
    QCOMPARE(w->Text1->text(), after);
}

// What Text1 shows is what the bank stores and the pupil reads: letters that come decomposed
// are composed, characters Windows-1251 has no byte for are refused with a beep, typed or
// pasted, and the rest goes in.
void EntryTest::bankHoldsWhatTheBoxShows_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("typed");  // else pasted
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("bytes");  // as 2.txt holds them
    QTest::addColumn<int>("beeps");
    const auto both = [](const char* name, const QString& input, const QString& shown, const QByteArray& bytes, int typedBeeps,
                         int pastedBeeps) {
        QTest::addRow("%s, typed", name) << input << true << shown << bytes << typedBeeps;
        QTest::addRow("%s, pasted", name) << input << false << shown << bytes << pastedBeeps;
    };
    both("decomposed letters", QStringLiteral("Краи\u0306 Киі\u0308в е\u0308 И\u0306 І\u0308"), QStringLiteral("Край Київ ё Й Ї"),
         "\xCA\xF0\xE0\xE9 \xCA\xE8\xBF\xE2 \xB8 \xC9 \xAF", 0, 0);
    both("a mark no letter of the code page has", QStringLiteral("а\u0306 б"), QStringLiteral("а б"), "\xE0 \xE1", 1, 1);
    both("an emoji", QStringLiteral("Сонце \U0001F600"), QStringLiteral("Сонце "), "\xD1\xEE\xED\xF6\xE5 ", 1, 1);
    both("an emoji with a variation selector", QStringLiteral("Я \u2764\uFE0F тебе"), QStringLiteral("Я  тебе"),
         "\xDF  \xF2\xE5\xE1\xE5", 2, 1);
    both("a held sign with a variation selector", QStringLiteral("\u00A9\uFE0F 2024"), QStringLiteral("\u00A9 2024"), "\xA9 2024",
         1, 1);
    both("CJK", QStringLiteral("\u6C49\u5B57 і"), QStringLiteral(" і"), " \xB3", 2, 1);
    both("a mix", QStringLiteral("Так \U0001F44D\U0001F3FD — ні, и\u0306ого \u6C49!"), QStringLiteral("Так  — ні, його !"),
         "\xD2\xE0\xEA  \x97 \xED\xB3, \xE9\xEE\xE3\xEE !", 3, 1);
    both("signs the code page holds", QStringLiteral("№ 5 — «так» … €"), QStringLiteral("№ 5 — «так» … €"),
         "\xB9 5 \x97 \xAB\xF2\xE0\xEA\xBB \x85 \x88", 0, 0);
}

void EntryTest::bankHoldsWhatTheBoxShows() {
    QFETCH(QString, input);
    QFETCH(bool, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, bytes);
    QFETCH(int, beeps);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QSignalSpy cut(w->Text1->findChild<entry::TextLimit*>(), &entry::TextLimit::cut);
    if (typed) {
        type(w->Text1, input);
    } else {
        QApplication::clipboard()->setText(input);
        QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(w->Text1->text(), shown);
    QCOMPARE(cut.size(), beeps);
    drag(onPicture(1500, 1500), onPicture(3000, 3000));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QVERIFY(messages.isEmpty());
    const QByteArray record = fileBytes(bank::TextFile).left(128);
    QCOMPARE(record.left(2 + bytes.size()), QByteArray(1, char(bytes.size())) + '\0' + bytes);
    auto file = bank::File::open(bank::TextFile, bank::File::Access::Read);
    QVERIFY(file.ok());
    const auto read = file.take().readText(1);
    QVERIFY(read.ok());
    QCOMPARE(read.value(), shown);  // as the pupil's window reads it
}

// A session with a text pasted too long saves every question whole, with no message.
void EntryTest::cutTextSavesWhole() {
    enter(QStringLiteral("Перше"), onPicture(1500, 1500), onPicture(3000, 3000));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QApplication::clipboard()->setText(QString(200, u'ж'));
    QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
    drag(onPicture(4500, 4500), onPicture(6000, 6000));
    enter(QStringLiteral("Третє"), onPicture(1800, 1800), onPicture(3300, 3300));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    const QByteArray texts = fileBytes(bank::TextFile);
    QCOMPARE(texts.size(), 12 * 128);
    // Records 5 to 8 belong to question 2. 126 bytes and the length fill 128, so whole records are
    // compared.
    for (int r = 5; r <= 8; ++r) QCOMPARE(texts.mid((r - 1) * 128, 128), stored(QString(126, u'ж')));
    QCOMPARE(texts.mid(8 * 128, 7), stored(QStringLiteral("Третє")));
    QCOMPARE(w->k, 0);
}

// Whatever reaches the table, the save still refuses a text the bank cannot hold before it
// touches any file.
void EntryTest::saveRefusesTooLongText() {
    {
        auto f = bank::File::open(bank::TextFile);
        QVERIFY(f.ok());
        bank::File file = f.take();
        // An older bank with one known record. It is closed before its bytes are read as the
        // reference, and no coordinate file is made, so a later one could come only from the
        // refused save.
        QVERIFY(file.writeText(1, QStringLiteral("старе")).ok());
        QVERIFY(file.close().ok());
    }
    const QByteArray before = fileBytes(bank::TextFile);
    enter(QStringLiteral("Коротке"), onPicture(1500, 1500), onPicture(3000, 3000));
    enter(QStringLiteral("Друге"), onPicture(1500, 1500), onPicture(3000, 3000));
    // Written straight into zap, past the limit that Text1 enforces, because the box would not let
    // 127 bytes through.
    w->zap[2] = QString(127, QChar(u'ї'));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("№2 (127 байтів)")));
    QVERIFY(messages[0].contains(QStringLiteral("126")));
    QVERIFY(!messages[0].contains(QStringLiteral("№1 ")));
    // Question 1 would fit, yet not even it was written: all texts are checked before the first
    // file is opened. k stays 2, so the session is still there to be corrected.
    QCOMPARE(fileBytes(bank::TextFile), before);
    QVERIFY(!QFile::exists(bank::CoordinateFile));
    QVERIFY(echo(*w).isEmpty());
    QCOMPARE(w->k, 2);
}

// A camera's photo far above Qt's decoding limit is read at the size it is shown.
void EntryTest::hugePhoto() {
    QVERIFY(photo::writeHugePhoto(QStringLiteral("мал/1.jpg")));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QCOMPARE(w->k, 1);
    QVERIFY(!w->Command1->isEnabled());
    // The picture is decoded to the box's size in device pixels, so the scale factor of the screen
    // is part of the expected size.
    QCOMPARE(w->Image1->picture().size(), w->Image1->size() * w->Image1->devicePixelRatioF());
    // JPEG does not keep colours exactly, so the three channel differences together may reach 11.
    const QColor shown = w->Image1->picture().pixelColor(500, 300), made(40, 120, 200);  // within what JPEG keeps
    QVERIFY(qAbs(shown.red() - made.red()) + qAbs(shown.green() - made.green()) + qAbs(shown.blue() - made.blue()) < 12);
}

// A bank file that cannot be opened stops the save at once, naming it, without waiting on
// it; mended, the same save goes through.
void EntryTest::fileFailureStopsSave_data() {
    QTest::addColumn<Broken>("obstacle");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("2.txt is a folder") << Broken::Folder << bank::TextFile << QStringLiteral("це тека, а не файл");
    QTest::newRow("1.txt is a FIFO") << Broken::Fifo << bank::CoordinateFile
                                     << QStringLiteral("це канал (FIFO), а не звичайний файл");
    QTest::newRow("2.txt is a device") << Broken::Device << bank::TextFile << QStringLiteral("це пристрій, а не звичайний файл");
}

void EntryTest::fileFailureStopsSave() {
    QFETCH(Broken, obstacle);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    enter(QStringLiteral("Перше"), onPicture(1500, 1500), onPicture(3000, 3000));
    QVERIFY(faults::breakFile(obstacle, name));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(messages,
             QStringList{QStringLiteral("Нічого не записано. Не вдалося відкрити файл «%1»: %2.\nБанк запитань лишився таким, "
                                        "яким був.\nУсуньте причину й запишіть ще раз.")
                             .arg(name, reason)});
    QVERIFY(echo(*w).isEmpty());
    QCOMPARE(w->k, 1);
    QVERIFY(w->isVisible());
    // The teacher mends it and saves again.
    QVERIFY(faults::breakFile(Broken::Absent, name));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(fileBytes(bank::TextFile).size(), 4 * 128);
    QCOMPARE(fileBytes(bank::CoordinateFile).size(), 4 * 128);
}

// A save stopped by a file-size limit says what is on disk: the records before the one where
// it stopped are this save's in both files, and from that one on the bank is as it was.
void EntryTest::saveSaysWhatIsOnDisk_data() {
    // With four records to a question, 10 records of room hold questions 1 and 2 and half of
    // question 3, so the save stops at record 11.
    QTest::addColumn<int>("room");  // records a file may hold
    QTest::addColumn<QString>("message");
    // The reason names 2.txt in each row because a record's text is written before its coordinate,
    // so that file is the first to meet the limit.
    const QString reason = QStringLiteral("Не вдалося записати у файл «2.txt»: файл досяг найбільшого дозволеного розміру.");
    const QString again = QStringLiteral("Усуньте причину й запишіть ще раз.");
    QTest::newRow("at the first record")
        << 0 << QStringLiteral("Нічого не записано. %1\nБанк запитань лишився таким, яким був.\n%2").arg(reason, again);
    QTest::newRow("in question 1") << 2
                                   << QStringLiteral(
                                          "Запис зупинився на запитанні №1. %1\nЗапитання №1 записано лише частково (2 з 4 "
                                          "записів); від запису №3 далі банк містить те, що було в ньому раніше.\n%2")
                                          .arg(reason, again);
    QTest::newRow("at question 2") << 4
                                   << QStringLiteral(
                                          "Запис зупинився на запитанні №2. %1\nЗапитання №1 збережено повністю в обох "
                                          "файлах.\nВід запитання №2 далі банк містить те, що було в ньому раніше.\n%2")
                                          .arg(reason, again);
    QTest::newRow("in question 3") << 10
                                   << QStringLiteral(
                                          "Запис зупинився на запитанні №3. %1\nЗапитання №1–2 збережено повністю в обох "
                                          "файлах.\nЗапитання №3 записано лише частково (2 з 4 записів); від запису №11 "
                                          "далі банк містить те, що було в ньому раніше.\n%2")
                                          .arg(reason, again);
}

void EntryTest::saveSaysWhatIsOnDisk() {
    QFETCH(int, room);
    QFETCH(QString, message);
    // An older bank of five questions, as long as a save of five makes it.
    for (int q = 1; q <= 5; ++q)
        enter(QStringLiteral("Старе %1").arg(q), onPicture(150 * q, 1500), onPicture(3000 + 150 * q, 3000));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    const QByteArray oldCoordinates = fileBytes(bank::CoordinateFile), oldTexts = fileBytes(bank::TextFile);
    for (int q = 1; q <= 3; ++q)
        enter(QStringLiteral("Нове %1").arg(q), onPicture(4500, 4500 + 150 * q), onPicture(6000, 6000 + 150 * q));
    const int echoed = int(echo(*w).size());
    {
        // The limit lasts as long as this block. It is set in bytes, so room 2 allows 256 per
        // file.
        const faults::FileSizeLimit limit(rlim_t(room) * bank::RecordLength);
        QVERIFY(limit.ok());
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    }
    QCOMPARE(messages, QStringList{message});
    const QByteArray coordinates = fileBytes(bank::CoordinateFile), texts = fileBytes(bank::TextFile);
    QCOMPARE(coordinates.size(), oldCoordinates.size());
    QCOMPARE(texts.size(), oldTexts.size());
    // First byte the save did not reach. From here on both files must equal the old bank.
    const int at = room * bank::RecordLength;
    QCOMPARE(coordinates.mid(at), oldCoordinates.mid(at));
    QCOMPARE(texts.mid(at), oldTexts.mid(at));
    for (int r = 1; r <= room; ++r) {
        // Records 1 to 4 give question 1 and 5 to 8 give question 2. Record 10 gives question 3,
        // and (10 - 1) % 4 + 1 picks its second value, the end x.
        const int q = (r - 1) / 4 + 1;
        const QByteArray text = stored(QStringLiteral("Нове %1").arg(q));
        QCOMPARE(texts.mid((r - 1) * 128, text.size()), text);
        QCOMPARE(coordinates.mid((r - 1) * 128, 2),
                 QByteArray(1, char(w->koord[q][(r - 1) % 4 + 1] & 0xFF)).append(char(w->koord[q][(r - 1) % 4 + 1] >> 8)));
    }
    // Each record adds two lines, its coordinate and its one-line text. The exact count also shows
    // that a stopped save does not print the closing number.
    QCOMPARE(echo(*w).size(), echoed + 2 * room);  // each record written is echoed
    QCOMPARE(w->k, 3);
    // With the limit gone the same save goes through.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(w->k, 0);
}

// Under a file-size limit at any byte, on a record's boundary or within one, a save says
// what is on disk: the message, read record by record, makes both files as they are.
void EntryTest::everyByteLimit_data() {
    QTest::addColumn<bool>("olderBank");  // of three questions; else an empty folder
    QTest::newRow("over an older bank") << true;
    QTest::newRow("in an empty folder") << false;
}

void EntryTest::everyByteLimit() {
    QFETCH(bool, olderBank);
    const auto enterThree = [this](const char* text, int x) {
        for (int q = 1; q <= 3; ++q)
            enter(QStringLiteral("%1 %2").arg(QString::fromUtf8(text)).arg(q), onPicture(x, 1500 + 150 * q),
                  onPicture(x + 3000, 3000 + 150 * q));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    };
    if (olderBank) enterThree("Старе", 150);
    const std::array<QString, 2> files{bank::CoordinateFile, bank::TextFile};
    std::array<QByteArray, 2> before{fileBytes(files[0]), fileBytes(files[1])};
    enterThree("Нове", 4500);  // saved whole once, to know the bytes of this save
    QVERIFY(messages.isEmpty());
    const std::array<QByteArray, 2> saved{fileBytes(files[0]), fileBytes(files[1])};
    w->hide();  // two thousand echoes, not painted
    for (int limit = 1; limit <= 1024; ++limit) {
        for (int f = 0; f < 2; ++f) {
            QFile file(files[f]);
            QVERIFY(olderBank ? file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(before[f]) == before[f].size()
                              : !file.exists() || file.remove());
        }
        messages.clear();
        {
            const faults::FileSizeLimit fileSize(limit);
            QVERIFY(fileSize.ok());
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        }
        QCOMPARE(messages.size(), 1);
        // Each byte limit lets in some of a record: 2.txt's, written first, at limit / 128 + 1.
        const QString stop = QStringLiteral("Запис зупинився на запитанні №%1. ").arg(limit / 512 + 1);
        QVERIFY2(messages[0].startsWith(stop), qPrintable(messages[0]));
        for (int f = 0; f < 2; ++f)
            QVERIFY2(asSaid(messages[0], files[f], before[f], saved[f]) == fileBytes(files[f]),
                     qPrintable(QStringLiteral("%1 under a limit of %2 bytes:\n%3").arg(files[f]).arg(limit).arg(messages[0])));
    }
}

// The teacher's program ignores SIGXFSZ from its start, so that a file-size limit makes a
// save fail and say so instead of killing the program with the session.
void EntryTest::fileSizeLimitDoesNotEndTheProgram() {
    QProcess program;
    program.setProgram(QStringLiteral(ENTRY_PROGRAM));
    program.setWorkingDirectory(dir->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // An ignored signal stays ignored across exec, so without this reset the program could pass
    // merely by inheriting the test's setting. The modifier runs in the child before the program
    // starts.
    program.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });  // nothing inherited
    program.start();
    QVERIFY(program.waitForStarted());
    // The process exists before its code has had time to set the signal, so the mask is polled for
    // up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(ignoresFileSizeSignal(program.processId()), 20000);
    program.kill();
    QVERIFY(program.waitForFinished());
}

// Failures the system seldom gives a test: the coordinate's write failing after its text
// was written, and a close failing after both writes.
void EntryTest::stoppedAfterSomeWrites_data() {
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("written");  // bytes of the record that reached the file
    QTest::addColumn<QString>("message");
    const QString again = QStringLiteral("\nУсуньте причину й запишіть ще раз.");
    const QString full = QStringLiteral("Не вдалося записати у файл «1.txt»: на диску не лишилося місця.");
    QTest::newRow("coordinate of record 1")
        << 1 << int(bank::Error::Write) << bank::CoordinateFile << 0
        << QStringLiteral(
               "Запис зупинився на запитанні №1. %1\nВід запитання №1 далі банк містить те, що було в ньому "
               "раніше.\nЛише у файлі «2.txt» запис №1 уже новий.")
                   .arg(full) +
               again;
    QTest::newRow("coordinate of record 6")
        << 6 << int(bank::Error::Write) << bank::CoordinateFile << 0
        << QStringLiteral(
               "Запис зупинився на запитанні №2. %1\nЗапитання №1 збережено повністю в обох файлах.\nЗапитання "
               "№2 записано лише частково (1 з 4 записів); від запису №6 далі банк містить те, що було в ньому "
               "раніше.\nЛише у файлі «2.txt» запис №6 уже новий.")
                   .arg(full) +
               again;
    QTest::newRow("close after record 8")
        << 8 << int(bank::Error::Close) << bank::TextFile << 0
        << QStringLiteral(
               "Запис зупинився на запитанні №2. Не вдалося закрити файл «2.txt»: на диску не лишилося місця.\n"
               "Запитання №1–2 збережено повністю в обох файлах.\nВід запитання №3 далі банк містить те, що "
               "було в ньому раніше.") +
               again;
    QTest::newRow("coordinate of record 6 in part")
        << 6 << int(bank::Error::Write) << bank::CoordinateFile << 100
        << QStringLiteral(
               "Запис зупинився на запитанні №2. %1\nЗапитання №1 збережено повністю в обох файлах.\nЗапитання "
               "№2 записано лише частково (1 з 4 записів); від запису №6 далі банк містить те, що було в ньому "
               "раніше.\nЛише у файлі «2.txt» запис №6 уже новий.\nАле у файлі «1.txt» запис №6 записано частково: нові "
               "лише перші 100 з 128 байтів.")
                   .arg(full) +
               again;
}

void EntryTest::stoppedAfterSomeWrites() {
    QFETCH(int, record);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(int, written);
    QFETCH(QString, message);
    const bank::Error error{bank::Error::Kind(kind), file, bank::reason(ENOSPC), 0, ENOSPC, written};
    QCOMPARE(entry::stoppedSave(record, error), message);
}

// What is typed reaches zap and the bank as typed: a non-breaking space stays one (0xA0 in
// Windows-1251), and only line breaks become CR LF.
void EntryTest::typedTextKept_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("non-breaking space") << QStringLiteral("10\u00A0км") << QByteArray("10\xA0\xEA\xEC");
    QTest::newRow("at both ends") << QStringLiteral("\u00A0Так\u00A0") << QByteArray("\xA0\xD2\xE0\xEA\xA0");
    QTest::newRow("beside a line break") << QStringLiteral("А\u00A0\nБ") << QByteArray("\xC0\xA0\r\n\xC1");
    QTest::newRow("plain space") << QStringLiteral("А Б") << QByteArray("\xC0 \xC1");
}

void EntryTest::typedTextKept() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    enter(typed, onPicture(1200, 1200), onPicture(3000, 2400));
    // The break is already CR LF in zap, before any save, so the bank stores the text without
    // changing it further.
    QCOMPARE(w->zap[1], QString(typed).replace(QLatin1String("\n"), QLatin1String("\r\n")));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QVERIFY(messages.isEmpty());
    const QByteArray record = fileBytes(QStringLiteral("2.txt")).left(128);
    QCOMPARE(record.mid(2, stored.size()), stored);
    QCOMPARE(int(quint8(record[0]) | quint8(record[1]) << 8), int(stored.size()));
}

// Shift+Enter breaks the line within a paragraph; it is a line break like any other.
void EntryTest::shiftEnterBreaksTheLine() {
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    type(w->Text1, QStringLiteral("А"));
    QTest::keyClick(w->Text1, Qt::Key_Return, Qt::ShiftModifier);
    type(w->Text1, QStringLiteral("Б"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    type(w->Text1, QStringLiteral("В"));
    QCOMPARE(w->Text1->text(), QStringLiteral("А\r\nБ\r\nВ"));
}

// On a real X server on which nothing was ever copied, Qt 6.4 ended the program inside its
// own paste. Each way of pasting is tried there, on the program itself: Ctrl+V, Shift+Insert,
// a middle click, and the context menu's "Вставити" after the clipboard's owner went away
// with the menu open. The text box is read back through a save, which leaves the clipboard
// alone.
void EntryTest::pasteWithNothingOnTheClipboard() {
    const XServer x;
    QVERIFY2(x.ok(), "Xvfb did not start");
    QVERIFY(!x.clipboardOwned());
    QProcess program;
    program.setProgram(QStringLiteral(ENTRY_PROGRAM));
    program.setWorkingDirectory(dir->path());
    program.setProcessEnvironment(x.environment());
    program.start();
    QVERIFY(program.waitForStarted());
    const QString pid = QString::number(program.processId());
    const auto windows = [&] {
        return x.run(QStringLiteral("xdotool"), words("search --onlyvisible --pid") << pid)
            .value_or(QString())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    QTRY_COMPARE_WITH_TIMEOUT(windows().size(), 1, 20000);
    const QString form = windows().constFirst();
    // An xdotool command on the program's window; when it fails, whether the program ended.
    const auto xdotool = [&](const QString& commands) {
        if (x.run(QStringLiteral("xdotool"), QString(commands).replace(QLatin1String("%1"), form).split(u' '))) return true;
        if (program.waitForFinished(3000))
            qWarning("the program has ended%s", program.exitStatus() == QProcess::CrashExit ? " by a crash" : "");
        return false;
    };
    // Places in the window's pixels: Command1, Text1, the picture, Command2.
    QVERIFY(xdotool(QStringLiteral("mousemove --window %1 150 676 click 1")));  // Text1 "1", selected
    QVERIFY(xdotool(QStringLiteral("key End ctrl+v shift+Insert")));
    QVERIFY(xdotool(QStringLiteral("mousemove --window %1 400 20 click 2")));

    std::unique_ptr<QProcess> owner = x.own(QStringLiteral("Ніщо"));
    QTRY_VERIFY_WITH_TIMEOUT(x.clipboardOwned(), 20000);
    QVERIFY(xdotool(QStringLiteral("mousemove --window %1 400 20 click 3")));
    QTRY_COMPARE_WITH_TIMEOUT(windows().size(), 2, 20000);  // the menu, "Вставити" enabled
    owner->terminate();
    QVERIFY(owner->waitForFinished());
    QVERIFY(!x.clipboardOwned());
    QVERIFY(xdotool(QStringLiteral("key Down Return")));  // the first enabled item, "Вставити"

    // A paste of text on the clipboard goes in as before.
    owner = x.own(QStringLiteral("Київ"));
    QTRY_VERIFY_WITH_TIMEOUT(x.clipboardOwned(), 20000);
    QVERIFY(xdotool(QStringLiteral("key ctrl+v")));
    QVERIFY(xdotool(QStringLiteral("mousemove --window %1 100 200 mousedown 1 mousemove --window %1 300 400 mouseup 1")));
    QVERIFY(xdotool(QStringLiteral("mousemove --window %1 150 708 click 1")));
    QTRY_COMPARE_WITH_TIMEOUT(fileBytes(bank::TextFile).size(), 4 * 128, 20000);
    QCOMPARE(fileBytes(bank::TextFile).left(7), stored(QStringLiteral("1Київ")));
    QCOMPARE(program.state(), QProcess::Running);
    owner->terminate();
    owner->waitForFinished();
    program.kill();
    program.waitForFinished();
}

// The test needs a QApplication because it shows widgets, and this macro makes one. The moc output
// is included afterwards because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(EntryTest)
#include "entry_test.moc"
