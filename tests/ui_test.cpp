// Both windows as a Ukrainian desktop shows them: button faces and edges, Enter on the
// buttons, the frame, the clock's formats, Qt's own texts, the early message and a background
// that cannot be read.

#include "design.h"
#include "entry/form1.h"
#include "ink.h"
#include "paint_log.h"
#include "quiz_fixture.h"
#include "support.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

using namespace quiztest;
using support::near;

namespace {

// Both windows, opened in one scratch folder on a bank of three questions.
struct Windows {
    // Declared first so that it is destroyed last, after both windows.
    Folder folder;
    std::unique_ptr<entry::Form1> entry;
    std::unique_ptr<Window> quiz;
    // Gives false at the first step that fails, in which case the window pointers may still be
    // null. The bank is written before either window loads.
    bool open() {
        if (!folder.ok() || !writeBank(numberedQuestions(3))) return false;
        entry = std::make_unique<entry::Form1>();
        // Set before Form_Load, so that anything reported during the load already goes to this
        // empty function.
        entry->setReporter([](const QString&) {});
        entry->Form_Load();
        entry->show();
        quiz = std::make_unique<Window>();
        return QTest::qWaitForWindowExposed(entry.get()) && quiz->open();
    }
    // May be called only after open() has succeeded. A name that matches none of the three tests
    // gives the quiz's Command2, so a further button needs its own line here.
    ui::Button* button(const QString& name) const {
        if (name == QLatin1String("entry Command1")) return entry->Command1;
        if (name == QLatin1String("entry Command2")) return entry->Command2;
        if (name == QLatin1String("quiz Command1")) return quiz->w->Command1;
        return quiz->w->Command2;
    }
};

// Where a button draws its caption, one pixel more all round and for the shadow.
QRect captionBox(const ui::Button* b) {
    const QRect area = b->rect().adjusted(3, 3, -3, -3);
    // The right and bottom grow by 2, one pixel of margin and one for the shadow, the left and top
    // by the margin only. flatFaces leaves this box out of its scan, while disabledCaption
    // searches inside it.
    return QFontMetrics(b->font()).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, b->caption()).adjusted(-1, -1, 2, 2);
}

// Every designed face colour, on the button that wears it: correction mode turns the
// quiz's Command1 red.
void faceRows() {
    // Shared by flatFaces and disabledCaption, which therefore read the same three columns. The
    // quiz's Command1 comes twice, and only the correction flag tells its two colours apart.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("correction");
    QTest::addColumn<QColor>("face");
    QTest::newRow("entry Command1, light yellow") << "entry Command1" << false << QColor(255, 255, 192);
    QTest::newRow("entry Command2, light red") << "entry Command2" << false << QColor(255, 128, 128);
    QTest::newRow("quiz Command2, cyan") << "quiz Command2" << false << QColor(0, 255, 255);
    QTest::newRow("quiz Command1, light grey") << "quiz Command1" << false << QColor(224, 224, 224);
    QTest::newRow("quiz Command1, red") << "quiz Command1" << true << QColor(255, 0, 0);
}

}  // namespace

class UiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Windows> windows;

    // Correction mode is entered by a real click on the quiz's Command1, before the button is
    // looked up. The focus is then removed because its dotted rectangle lies 3 pixels inside the
    // edge, among the pixels that the face checks expect to be plain.
    ui::Button* button(const QString& name, bool correction) {
        if (correction) QTest::mouseClick(windows->quiz->w->Command1, Qt::LeftButton);
        ui::Button* b = windows->button(name);
        b->clearFocus();
        return b;
    }

private slots:
    // Runs once, ahead of the first init, so the application-wide set-up is done before any window
    // is built.
    void initTestCase() { ui::initApplication(); }
    void init() {
        windows = std::make_unique<Windows>();
        QVERIFY(windows->open());
    }
    void cleanup() { windows.reset(); }

    void flatFaces_data() { faceRows(); }
    void flatFaces() {
        QFETCH(QString, button);
        QFETCH(bool, correction);
        QFETCH(QColor, face);
        ui::Button* b = this->button(button, correction);
        QCOMPARE(b->backColor(), face);
        const QImage shot = b->grab().toImage();
        const QRect caption = captionBox(b);
        int checked = 0;
        for (int y = 2; y < shot.height() - 2; ++y)
            for (int x = 2; x < shot.width() - 2; ++x) {
                if (caption.contains(x, y)) continue;
                QVERIFY2(near(shot.pixelColor(x, y), face, 2),
                         qPrintable(QStringLiteral("at %1,%2: %3").arg(x).arg(y).arg(shot.pixelColor(x, y).name())));
                ++checked;
            }
        QVERIFY(checked > shot.width() * 4);
        // Raised: light above and left, dark below and right.
        const int mid = shot.height() / 2;
        QVERIFY(shot.pixelColor(0, mid).lightness() > shot.pixelColor(shot.width() - 1, mid).lightness());
        QVERIFY(shot.pixelColor(shot.width() / 2, 0).lightness() >
                shot.pixelColor(shot.width() / 2, shot.height() - 1).lightness());
    }

    // Disabled, the face keeps its colour and the caption is grey with a white shadow one
    // pixel down and right, at 3:1 or better against the face.
    void disabledCaption_data() { faceRows(); }
    void disabledCaption() {
        QFETCH(QString, button);
        QFETCH(bool, correction);
        QFETCH(QColor, face);
        ui::Button* b = this->button(button, correction);
        // A button without a caption would have no grey or shadow pixels to count below.
        if (b->caption().isEmpty()) b->setCaption(QStringLiteral("Виправлення заблоковані"));
        b->setEnabled(false);
        const QImage shot = b->grab().toImage();
        // This pixel is just inside the edge, where disabling must not have tinted the face.
        QVERIFY(near(shot.pixelColor(3, 3), face, 2));
        const QColor grey = ui::grayText(face);
        // Equal channels make it a true grey. It is worked out from the face colour, so each row
        // may give a different shade, but none lighter than 128.
        QCOMPARE(grey.red(), grey.green());
        QCOMPARE(grey.green(), grey.blue());
        QVERIFY(grey.red() <= 128);
        QVERIFY2(ui::contrast(grey, face) >= 3, qPrintable(QString::number(ui::contrast(grey, face))));
        int greys = 0, shadows = 0;
        const QRect caption = captionBox(b);
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The tolerance of 8 also counts pixels that smoothing has blended slightly with
                // the face.
                if (near(c, grey, 8)) ++greys;
                // Even the lightest face leaves room for this: light grey has a lightness of 224,
                // so pixels from 237 upwards count, and white is 255.
                if (c.lightness() > face.lightness() + 12) ++shadows;  // the white shadow lightens the face
            }
        QVERIFY2(greys > 5, qPrintable(QString::number(greys)));
        QVERIFY2(shadows > 5, qPrintable(QString::number(shadows)));
    }

    // Pressed, the edge turns sunken; with the focus a dotted rectangle lies inside the edge.
    void pressedAndFocused() {
        ui::Button* b = windows->quiz->w->Command2;
        windows->quiz->w->activateWindow();
        // The focus rectangle can be expected only in an active window, so the wait comes before
        // the first picture is taken.
        QVERIFY(QTest::qWaitForWindowActive(windows->quiz->w.get()));
        QVERIFY(b->hasFocus());
        const QImage focused = b->grab().toImage();
        int dots = 0;
        // Looks along row 3, where the dotted rectangle's top side runs. More than a quarter of
        // the pixels must be dark: a pattern of every second pixel gives about half, so the limit
        // tolerates some variation in the dots.
        for (int x = 4; x < focused.width() - 4; ++x)
            if (focused.pixelColor(x, 3).lightness() < 64) ++dots;
        QVERIFY2(dots > (focused.width() - 8) / 4, qPrintable(QString::number(dots)));
        b->clearFocus();
        // The same row returns to the plain face, which proves that the dark pixels came from the
        // focus and not from the edge.
        QVERIFY(near(b->grab().toImage().pixelColor(focused.width() / 2, 3), b->backColor(), 2));

        const int mid = focused.height() / 2, right = focused.width() - 1;
        QTest::mousePress(b, Qt::LeftButton);
        QVERIFY(b->isDown());
        // Taken while the mouse button is still held down. The comparisons that follow are those
        // of flatFaces turned round.
        const QImage sunken = b->grab().toImage();
        QVERIFY(sunken.pixelColor(0, mid).lightness() < sunken.pixelColor(right, mid).lightness());
        QVERIFY(sunken.pixelColor(right / 2, 0).lightness() < sunken.pixelColor(right / 2, focused.height() - 1).lightness());
        // Letting go over the button completes a click and runs its handler, so the pictures have
        // to be taken before this.
        QTest::mouseRelease(b, Qt::LeftButton);
    }

    void enterPresses_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const char* name : {"entry Command1", "entry Command2", "quiz Command1", "quiz Command2"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Return").arg(name))) << name << int(Qt::Key_Return) << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1, keypad Enter").arg(name)))
                << name << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }
    void enterPresses() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        ui::Button* b = windows->button(button);
        QSignalSpy clicks(b, &QPushButton::clicked);
        QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks.count(), 1);
        for (const QPushButton* any :
             windows->entry->findChildren<QPushButton*>() + windows->quiz->w->findChildren<QPushButton*>())
            QVERIFY(!any->isDefault() && !any->autoDefault());
    }
    void enterEffects() {
        QTest::keyClick(windows->entry->Command1, Qt::Key_Return);
        QCOMPARE(windows->entry->k, 1);
        QTest::keyClick(windows->quiz->w->Command2, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(windows->quiz->w->ii, 1);
        QVERIFY(!windows->quiz->w->Command2->isEnabled());
    }

    // Opened maximised, the window cannot be resized. No minimise or maximise box.
    void fixedFrame_data() {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QSize>("design");
        QTest::newRow("entry") << false << ui::pixelRect(0, 0, 14295, 11055).size();
        QTest::newRow("quiz") << true << ui::pixelRect(0, 0, 15270, 10950).size();
    }
    void fixedFrame() {
        QFETCH(bool, quiz);
        QFETCH(QSize, design);
        ui::FormWindow* w = quiz ? static_cast<ui::FormWindow*>(windows->quiz->w.get()) : windows->entry.get();
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        w->hide();
        w->showDesign();
        QTRY_VERIFY(w->isMaximized());
        QTRY_VERIFY(w->size() != design);
        const QSize maximised = w->size();
        QTRY_COMPARE(w->minimumSize(), maximised);
        w->resize(maximised / 2);
        QCOMPARE(w->size(), maximised);
    }

    // Taken out of the maximised state, straight or by way of a minimise, the window is
    // maximised again at once, at the same size and as fixed.
    void staysMaximised_data() {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("entry, restored") << false << false;
        QTest::newRow("entry, minimised and restored") << false << true;
        QTest::newRow("quiz, restored") << true << false;
        QTest::newRow("quiz, minimised and restored") << true << true;
    }
    void staysMaximised() {
        QFETCH(bool, quiz);
        QFETCH(bool, minimised);
        ui::FormWindow* w = quiz ? static_cast<ui::FormWindow*>(windows->quiz->w.get()) : windows->entry.get();
        w->hide();
        w->showDesign();
        QTRY_VERIFY(w->isMaximized());
        QTRY_COMPARE(w->minimumSize(), w->size());
        const QSize maximised = w->size();
        if (minimised) {
            w->showMinimized();
            QTRY_VERIFY(w->isMinimized());
        }
        w->showNormal();
        QTRY_COMPARE(w->windowState(), Qt::WindowMaximized);
        QTRY_COMPARE(w->size(), maximised);
        w->resize(maximised / 2);
        QCOMPARE(w->size(), maximised);
    }

    // The time with seconds and no zone, the short date; C and POSIX name no language and get
    // Ukrainian formats.
    void clockFormats_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::newRow("C") << "C"
                           << "17:05:09"
                           << "21.12.26";
        QTest::newRow("POSIX") << "POSIX"
                               << "17:05:09"
                               << "21.12.26";
        QTest::newRow("uk_UA") << "uk_UA"
                               << "17:05:09"
                               << "21.12.26";
        QTest::newRow("en_US") << "en_US"
                               << "5:05:09 PM"
                               << "12/21/26";
        QTest::newRow("de_DE") << "de_DE"
                               << "17:05:09"
                               << "21.12.26";
        QTest::newRow("en_GB") << "en_GB"
                               << "17:05:09"
                               << "21/12/2026";
        // The zone's brackets and the separator before or after it go with it.
        QTest::newRow("be_BY, a comma before") << "be_BY"
                                               << "17:05:09"
                                               << "21.12.26";
        QTest::newRow("sq_AL, a comma after the noon marker") << "sq_AL"
                                                              << "5:05:09 E PASDITES"
                                                              << "21.12.26";
        QTest::newRow("ca_ES, round brackets") << "ca_ES"
                                               << "17:05:09"
                                               << "21/12/26";
        QTest::newRow("yue_HK, square brackets") << "yue_HK"
                                                 << "下午5:05:09"
                                                 << "2026/12/21";
        QTest::newRow("nds_DE, quoted text before") << "nds_DE"
                                                    << "Klock 17.05:09"
                                                    << "21.12.26";
        QTest::newRow("zh_SG, the zone first") << "zh_SG"
                                               << "下午5:05:09"
                                               << "21/12/26";
        QTest::newRow("bg_BG, quoted text and its dot kept") << "bg_BG"
                                                             << "17:05:09 ч."
                                                             << "21.12.26 г.";
    }
    void clockFormats() {
        QFETCH(QString, system);
        QFETCH(QString, time);
        QFETCH(QString, date);
        const ui::Clock clock{QLocale(system)};
        QCOMPARE(clock.time(QTime(17, 5, 9)), time);
        QCOMPARE(clock.date(QDate(2026, 12, 21)), date);
    }

    // Every locale Qt knows: the time alone, with hours, minutes and seconds, no empty brackets
    // left by the zone, nothing dangling at either end. A noon marker may end in its own dots
    // ("P.M."), as may an abbreviation after the time (Bulgarian "ч.").
    void clockEveryLocale() {
        QStringList wrong;
        for (const QLocale& system : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const ui::Clock clock(system);
            const QLocale& l = system;  // C's digits and markers are Ukrainian ones too
            for (const QTime time : {QTime(5, 23, 48), QTime(17, 23, 48)}) {
                const QString text = clock.time(time);
                QString ends = text;
                const QString marker = time.hour() < 12 ? l.amText() : l.pmText();
                if (ends.endsWith(marker, Qt::CaseInsensitive)) ends.chop(marker.size());
                ends = ends.trimmed();
                const QChar first = ends.front(), last = ends.back();
                const bool abbreviation = last == u'.' && ends.size() > 1 && ends[ends.size() - 2].isLetter();
                const bool whole = text.contains(l.toString(23)) && text.contains(l.toString(48)) &&
                                   (text.contains(l.toString(time.hour())) || text.contains(l.toString(time.hour() % 12)));
                const bool emptyBrackets = text.contains(QLatin1String("()")) || text.contains(QLatin1String("[]"));
                const bool dangling = text != text.trimmed() || first.isPunct() || (last.isPunct() && !abbreviation);
                if (!whole || emptyBrackets || dangling) wrong << QStringLiteral("%1 \"%2\"").arg(system.name(), text);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    // The widest times and dates show whole, on one line, in the labels that show them in both
    // windows. Ukrainian formats fit the designed widths; a wider locale's text widens its label
    // to the right rather than losing its end.
    void clockFits_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("fitsDesign");
        QTest::newRow("C") << "C" << true;
        QTest::newRow("uk_UA") << "uk_UA" << true;
        QTest::newRow("en_US") << "en_US" << false;
    }
    void clockFits() {
        QFETCH(QString, system);
        QFETCH(bool, fitsDesign);
        const ui::Clock clock{QLocale(system)};
        struct Shown {
            ui::Label* label;
            bool isTime;
            int designTwips;
        };
        const QList<Shown> labels{{windows->entry->Label3, true, 1575},
                                  {windows->entry->Label4, false, 1575},
                                  {windows->quiz->w->Label5, true, 1935},
                                  {windows->quiz->w->Label6, false, 2175}};
        bool widened = false;
        for (const auto& [label, isTime, designTwips] : labels) {
            const int designed = int(ui::toPixels(designTwips));
            const QFontMetrics metrics(label->font());
            QVERIFY(metrics.height() <= label->height());
            QVERIFY(!label->wordWrap());
            QStringList texts;
            if (isTime)
                for (QTime t : {QTime(0, 0, 0), QTime(12, 58, 58), QTime(20, 48, 8), QTime(23, 59, 59)}) texts << clock.time(t);
            else
                for (QDate d : {QDate(2026, 12, 28), QDate(2026, 10, 30), QDate(2000, 8, 8)}) texts << clock.date(d);
            for (const QString& text : texts) {
                label->setCaption(text);
                const int needed = metrics.horizontalAdvance(text);
                QVERIFY2(needed <= label->width(),
                         qPrintable(QStringLiteral("%1: %2 px in %3").arg(text).arg(needed).arg(label->width())));
                QVERIFY(label->width() >= designed);
                if (needed <= designed) QCOMPARE(label->width(), designed);
                widened = widened || label->width() > designed;
            }
        }
        QCOMPARE(widened, !fitsDesign);
    }

    // The script captions are bold: at the design's size each has at least a tenth more ink
    // than the same caption at weight 400, and the longest caption a label gets still fits it
    // on one line.
    void boldScript_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("longest");
        QTest::newRow("entry Label1") << "entry Label1" << QString();
        QTest::newRow("quiz Label1") << "quiz Label1" << QStringLiteral("Так -100");
        QTest::newRow("quiz Label2") << "quiz Label2" << QStringLiteral("Ні -100");
        QTest::newRow("quiz Label3") << "quiz Label3" << QStringLiteral("Оцінка -11");
    }
    void boldScript() {
        QFETCH(QString, label);
        QFETCH(QString, longest);
        const QList<std::pair<QString, ui::Label*>> labels{{"entry Label1", windows->entry->Label1},
                                                           {"quiz Label1", windows->quiz->w->Label1},
                                                           {"quiz Label2", windows->quiz->w->Label2},
                                                           {"quiz Label3", windows->quiz->w->Label3}};
        ui::Label* l =
            std::find_if(labels.begin(), labels.end(), [&](const auto& named) { return named.first == label; })->second;
        const QFont bold = l->font();
        QCOMPARE(bold.weight(), QFont::Bold);
        QVERIFY(bold.italic());
        const double boldInk = ink::amount(*l);
        QFont regular = bold;
        regular.setWeight(QFont::Normal);
        l->setFont(regular);
        const double regularInk = ink::amount(*l);
        qInfo("%s \"%s\": %.0f px of ink bold, %.0f regular, %+.0f %%", qPrintable(label), qPrintable(l->caption()), boldInk,
              regularInk, 100 * (boldInk / regularInk - 1));
        QVERIFY2(boldInk >= 1.1 * regularInk, qPrintable(QStringLiteral("%1 against %2").arg(boldInk).arg(regularInk)));
        // Bold takes more room: the longest caption still goes on one line, its ink whole.
        l->setFont(bold);
        if (!longest.isEmpty()) l->setCaption(longest);
        const int advance = QFontMetrics(bold).horizontalAdvance(l->caption());
        QVERIFY2(advance <= l->width(), qPrintable(QStringLiteral("%1 px in %2").arg(advance).arg(l->width())));
        QVERIFY(l->geometry().contains(ink::bounds(*l)));
    }

    // A right click on Text1 opens its menu with Qt's Ukrainian texts.
    void contextMenuInUkrainian() {
        QStringList entries;
        QTimer poll;
        // The popup is read from a timer, so it is handled even if the click does not return until
        // the menu is closed. Ticks before the menu appears do nothing.
        connect(&poll, &QTimer::timeout, this, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (const QAction* action : menu->actions())
                if (!action->isSeparator()) entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            menu->close();
        });
        poll.start(10);
        // Through the window, as the platform delivers a click: that is where context menus come from.
        const QWidget* box = windows->entry->Text1->viewport();
        // The point is given inside the text area and mapped to the window, because the event is
        // sent to the native window and not to the box itself.
        QTest::mouseClick(windows->entry->windowHandle(), Qt::RightButton, {}, box->mapTo(windows->entry.get(), QPoint(20, 10)));
        QTRY_VERIFY(!entries.isEmpty());
        for (const char* text : {"Повернути", "Копіювати", "Вставити", "Видалити", "Виділити все"})
            QVERIFY2(entries.contains(QString::fromUtf8(text)), qPrintable(entries.join(QStringLiteral(", "))));
    }

    // The quiz's load failure comes before the window is shown: its box stands in the middle of
    // the screen.
    void earlyMessageCentred() {
        // The windows and folder made by init are given up first, so that only the new folder is
        // in use from here on.
        windows.reset();
        Folder folder;
        QVERIFY(folder.ok());
        // The missing picture is what makes the load fail.
        QVERIFY(QFile::remove(QStringLiteral("мал/1.jpg")));
        quiz::Form1 w;
        // The timer runs from construction, and would otherwise tick while the message box keeps
        // events flowing.
        w.Timer1.stop();
        QRect box;
        QString text;
        // Starts as a non-null pointer, so that finding nullptr later proves both that a box was
        // seen and that it had no parent.
        const QWidget* parent = &w;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!message) return;
            // Everything is read before the box is closed, because Form_Load continues once it is
            // gone and the box may not outlive that.
            box = message->frameGeometry();
            parent = message->parentWidget();
            text = message->text();
            message->close();
        });
        // Must be running before Form_Load, which waits in the modal box until the callback closes
        // it.
        poll.start(10);
        QVERIFY(!w.Form_Load());
        QVERIFY(text.contains(QStringLiteral("Вікторину не можна почати")));
        QCOMPARE(parent, nullptr);
        QVERIFY(!w.isVisible());
        const QPoint centre = QApplication::primaryScreen()->availableGeometry().center();
        // The distance is the horizontal and vertical offsets added together, so 3 and 1 pass but
        // 3 and 2 do not. The slack covers the rounding of odd sizes when centres are computed.
        QVERIFY2((box.center() - centre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(box.center().x()).arg(box.center().y())));
    }

    // A background that cannot be read is opened once, however often the window paints, and
    // the back colour shows in its place. The broken PNG tells its size: larger than the screen,
    // it is decoded in part first.
    void unreadableBackgroundOpenedOnce_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QByteArray("not a picture\n");
        QByteArray png;
        QBuffer buffer(&png);
        QImage picture(2000, 1500, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        QTest::newRow("PNG cut short, larger than the screen") << png.left(png.size() / 2);
    }
    void unreadableBackgroundOpenedOnce() {
        QFETCH(QByteArray, bytes);
        windows.reset();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("background.png")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // Each open is followed by its close: no two events in a row are alike, which the
        // kernel would merge into one.
        QVERIFY(watch >= 0 &&
                inotify_add_watch(watch, QFile::encodeName(file.fileName()).constData(), IN_OPEN | IN_CLOSE) >= 0);

        const QColor back = ui::color(0x0080FFFF);
        ui::FormWindow w(QStringLiteral("Ловирис"), 15270, 10950, file.fileName(), back);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int paint = 0; paint < 20; ++paint) w.repaint();
        QCOMPARE(painttest::onScreen(w).pixelColor(w.width() - 5, w.height() - 5), back);

        int opens = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < n; at += ssize_t(sizeof(inotify_event)) + reinterpret_cast<inotify_event*>(events + at)->len)
                opens += (reinterpret_cast<inotify_event*>(events + at)->mask & IN_OPEN) != 0;
        close(watch);
        QCOMPARE(opens, 1);
    }

    // The background is held in 24 bits whatever the file's own form: a palette or a grey
    // picture keeps its colours, in every band of its conversion.
    void backgroundKeepsItsColours_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("32 bits") << QImage::Format_RGB32 << QColor(200, 40, 90);
        QTest::newRow("palette") << QImage::Format_Indexed8 << QColor(200, 40, 90);
        QTest::newRow("grey") << QImage::Format_Grayscale8 << QColor(77, 77, 77);
    }
    void backgroundKeepsItsColours() {
        QFETCH(QImage::Format, format);
        QFETCH(QColor, colour);
        windows.reset();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("background.png"));
        QImage picture(1000, 900, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.convertToFormat(format).save(file, "PNG"));
        ui::FormWindow w(QStringLiteral("Ловирис"), 15270, 10950, file, ui::color(0x0080FFFF));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shown = painttest::repaintedWhole(w);
        for (const QPoint at : {QPoint(0, 0), QPoint(500, 365), QPoint(999, w.height() - 1)})
            QCOMPARE(shown.pixelColor(at), colour);
    }
};

QTEST_MAIN(UiTest)
#include "ui_test.moc"
