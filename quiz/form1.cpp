#include "form1.h"

#include "design.h"
#include "draw.h"
#include "multimedia.h"
#include "picture.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <future>

namespace quiz {

using ui::color;
using ui::designFont;
using ui::place;

namespace {

// The countdown, in twips of the disc's left edge: it sets out from Start and moves Step a
// tick; below RedZone it turns red, and below TimeOut (that is, at 0) time is up.
constexpr int Start = 12600;
constexpr int Step = 150;
constexpr int RedZone = 2000;
constexpr int TimeOut = 100;
constexpr std::uint32_t White = 0x00FFFFFF, Red = 0x000000FF;

// A run-time fault of the question button's handler, which ends the press quietly.
struct Fault : std::exception {};

// 16-bit ++ that faults instead of wrapping.
void add1(std::int16_t& value) {
    if (!ui::increment(value)) throw Fault();
}

// An answer count stops at the top of its 16-bit range: no wrap, no fault.
void count(std::int16_t& value) { static_cast<void>(ui::increment(value)); }

// The colours that crosses take, by palette index.
QColor paletteColor(std::int16_t index) {
    switch (index) {
        case 2:
            return color(0x00008000);  // green
        case 4:
            return color(0x00000080);  // dark red
        case 9:
            return color(0x00FF0000);  // light blue
        default:
            return color(0x00000000);
    }
}

QString rating(std::int16_t grade) {
    if (grade < 6) return QStringLiteral("Задовільно!!!");
    if (grade < 8) return QStringLiteral("Непогано!!!");
    if (grade < 10) return QStringLiteral("Добре!!!");
    return QStringLiteral("Чудово!!!");
}

// Image1's design rectangle, twips.
constexpr QRect Image1Design(0, 600, 15360, 9375);

// The quiz picture, read on a helper thread at the size Image1 shows it, before the box is made.
std::future<ui::Picture> readPicture(const QWidget& window) {
    const QRect box = ui::pixelRect(Image1Design.x(), Image1Design.y(), Image1Design.width(), Image1Design.height());
    return std::async(std::launch::async, [pixels = box.size() * window.devicePixelRatioF()] {
        return ui::readPicture(ui::quizPicturePath(), pixels);
    });
}

}  // namespace

Form1::Form1()
    : ui::FormWindow(QStringLiteral("Ловирис"), 15270, 10950, QStringLiteral(":/quiz-background.jpg"), color(0x0080FFFF)),
      picture_(readPicture(*this)),
      Command2(new ui::Button(this)),
      Command1(new ui::Button(this)),
      Label8(new ui::Label(this)),
      Label7(new ui::Label(this)),
      Shape1(new ui::Shape(this, ui::Shape::Kind::Circle)),
      Line4(new ui::Line(this, 2640, 600, 2280, 600, 4, color(0x000000FF))),
      Line3(new ui::Line(this, 1920, 600, 1440, 600, 4, color(0x000000FF))),
      Line2(new ui::Line(this, 1200, 600, 840, 600, 4, color(0x0000FF00))),
      Line1(new ui::Line(this, 3240, 600, 2880, 600, 4, color(0x0000FF00))),
      Label6(new ui::Label(this)),
      Label5(new ui::Label(this)),
      Label4(new ui::Label(this)),
      Label3(new ui::Label(this)),
      Label2(new ui::Label(this)),
      Label1(new ui::Label(this)),
      Image1(new ui::ImageBox(this, true)),
      nextRandom(reseededRandom) {
    Timer1.setInterval(300);

    Command2->design({1200, 9960, 3855, 615}, QStringLiteral("Запитання №"), color(0x00FFFF00));
    Command2->setFont(designFont(QStringLiteral("MS Sans Serif"), 13.5, 700));

    Command1->design({120, 9960, 1095, 615}, QStringLiteral("Можна виправляти"), color(0x00E0E0E0));

    place(Label8, 12840, 10680, 1935, 255);
    Label8->setCaption(QStringLiteral("Шкільна вікторина"));

    Label7->design({12720, 360, 2535, 375}, QStringLiteral("Час на відповідь обмежено"), color(0x8000000E),
                   designFont(QStringLiteral("MS Sans Serif"), 8.25, 700));
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Shape1->setRect(12480, 360, 255, 255);
    Shape1->setBorder(ui::Shape::Border::None, color(0x00000000));
    Shape1->setFill(color(White));

    const QFont clockFont = designFont(QStringLiteral("Arial"), 15.75, 700);
    Label6->design({13080, 10200, 2175, 495}, QStringLiteral("Label6"), color(0x00800080), clockFont);

    Label5->design({13080, 9960, 1935, 375}, QStringLiteral("Label5"), color(0x00800080), clockFont);
    Label5->setOneLine();
    Label6->setOneLine();

    place(Label4, 600, 0, 450, 345);
    Label4->setFont(designFont(QStringLiteral("Arial Black"), 12, 900));
    Label4->setForeColor(color(0x00C0FFFF));
    Label4->setAutoSize(true);
    Label4->setCaption(QStringLiteral("***"));

    const QFont scoreFont = designFont(QStringLiteral("Monotype Corsiva"), 24, 700, true);
    Label3->design({5880, 9960, 2895, 735}, QStringLiteral("Оцінка"), color(0x00FF0000), scoreFont);

    Label2->design({11040, 9960, 1815, 735}, QStringLiteral("Ні"), color(0x000000C0), scoreFont);

    Label1->design({8760, 9960, 1935, 735}, QStringLiteral("Так"), color(0x00008000), scoreFont);

    place(Image1, Image1Design.x(), Image1Design.y(), Image1Design.width(), Image1Design.height());

    stack({Command2, Command1, Label8, Label7, Shape1, Line4, Line3, Line2, Line1, Label6, Label5, Label4, Label3, Label2, Label1,
           Image1});
    setTabOrder({Command2, Command1});
    Command2->setFocus();

    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Image1, &ui::ImageBox::MouseDown, this, &Form1::Image1_MouseDown);
    connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1.start();
}

bool Form1::Form_Load() {
    // A failure of the bank is told before one of the picture.
    int r = 0;  // record counter: the number of the record being read
    if (const bank::Status loaded = loadBank(r); !loaded.ok()) {
        report(bank::message(loaded.error()) + QStringLiteral(".\nВікторину не можна почати."));
        return false;
    }
    Command2->setCaption(QStringLiteral("Запитання №1"));
    const ui::Picture picture = picture_.get();
    if (picture.image.isNull()) {
        report(QStringLiteral("Не вдалося завантажити малюнок вікторини «%1»: %2.\nВікторину не можна почати.")
                   .arg(ui::quizPicturePath(), picture.problem));
        return false;
    }
    Image1->setPicture(picture.image);
    Image1->setVisible(false);
    Label6->setCaption(ui::dateText());
    schet = std::int16_t(std::floor(double(r) / 4));
    return true;
}

// Reads records until a coordinate reads 0 or QuizSize questions are in, leaving k and i
// where it stopped and r at the last record read. Both files are opened and closed around
// every single record.
bank::Status Form1::loadBank(int& r) {
    for (k = 1; k <= QuizSize; ++k) {
        for (i = 1; i <= 4; ++i) {
            auto coordinates = bank::File::open(bank::CoordinateFile, bank::File::Access::Read);
            if (!coordinates.ok()) return coordinates.error();
            auto texts = bank::File::open(bank::TextFile, bank::File::Access::Read);
            if (!texts.ok()) return texts.error();
            bank::File file1 = coordinates.take(), file2 = texts.take();
            ++r;
            const auto coordinate = file1.readCoordinate(r);
            if (!coordinate.ok()) return coordinate.error();
            koord[k][i] = coordinate.value();
            auto text = file2.readText(r);
            if (!text.ok()) return text.error();
            zap[k] = text.take();
            if (auto closed = file1.close(); !closed.ok()) return closed;
            if (auto closed = file2.close(); !closed.ok()) return closed;
            if (koord[k][i] == 0) return {};
        }
    }
    return {};
}

void Form1::Command2_Click() {
    // Pressed before any tick has seen the answer: the tick's reset is done here, so the new
    // question still gets its whole countdown.
    if (marker2 == 0) xxxx = 0;
    try {
        marker2 = 100;
        marker = 0;
        Image1->setVisible(true);
        Image1->setEnabled(true);
        add1(ii);
        do {
            kk = std::int16_t(std::floor(nextRandom() * schet) + 1);
            vybir.at(ii) = kk;
            if (ii >= k) return;  // nothing left to show
        } while (askedBefore());
        add1(sss);
        bulo.at(sss) = vybir.at(ii);
        Command2->setEnabled(false);
        Command1->setCaption(QStringLiteral("Виправлення заблоковані"));
        Command1->setEnabled(false);
        Label4->setVisible(true);
        Label4->setCaption(zap[kk]);
    } catch (const std::exception&) {
        // A turn past the last entry of vybir, or ii at its limit: the press just ends.
    }
}

bool Form1::askedBefore() {
    for (i = 1; i <= std::min<int>(k, QuizSize); ++i)
        if (vybir.at(ii) == bulo.at(i)) return true;
    return false;
}

void Form1::Command1_Click() {
    Command1->setBackColor(color(Red));
    Command1->setCaption(QString());
    vip = 1;
}

void Form1::Image1_MouseDown([[maybe_unused]] int Button, [[maybe_unused]] int Shift, float X, float Y) {
    marker2 = 0;
    Label4->setVisible(true);
    const float y = Y + 600.0f;
    if (marker == 100) return;
    // The corners are put in order first: a rectangle dragged in another direction than
    // top-left to bottom-right has its pairs swapped, and would otherwise have no inside.
    const auto& c = koord[kk];
    const auto [left, right] = std::minmax(c[1], c[2]);
    const auto [top, bottom] = std::minmax(c[3], c[4]);
    if (X > float(left) && X < float(right) && y > float(top) && y < float(bottom)) {
        count(v);
        Label4->setCaption(QStringLiteral("Молодець!!! "));
        Label4->setForeColor(color(0x00C0FFFF));
        drawWidth = 6;
        col = 2;
        if (coler == 1) col = 9;
        drawCross(col);
        coler = 0;
    } else {
        count(p);
        if (vip == 1) {
            Label4->setCaption(QStringLiteral("Помилка!!! Будьте уважнішими.Спробуй ще."));
            coler = 1;
        } else {
            Label4->setForeColor(color(0x0080C0FF));
            drawWidth = 6;
            col = 4;
            drawCross(col);
        }
    }
    marker = 100;
    Command2->setEnabled(true);
    Command2->setCaption(QStringLiteral("Запитання №") + QString::number(sss + 1));
    oci();
    if (ii > schet - 1) {
        Command2->setEnabled(false);
        Label4->setCaption(rating(oc));
    }
}

// The diagonals of question kk's rectangle, between its corners as stored.
void Form1::drawCross(std::int16_t paletteIndex) {
    const auto& c = koord[kk];
    const QColor colour = paletteColor(paletteIndex);
    surface()->line(QPointF(float(c[1]), float(c[3])), QPointF(float(c[2]), float(c[4])), colour, drawWidth);
    surface()->line(QPointF(float(c[1]), float(c[4])), QPointF(float(c[2]), float(c[3])), colour, drawWidth);
}

void Form1::oci() {
    const int sum = v + p;  // both counts stop at 32767, so the sum needs more than 16 bits
    oc = std::int16_t(std::floor(double(v) / double(sum) * 11));
    Label1->setCaption(QStringLiteral("Так -") + QString::number(v));
    Label2->setCaption(QStringLiteral("Ні -") + QString::number(p));
    Label3->setCaption(QStringLiteral("Оцінка -") + QString::number(oc));
}

void Form1::Timer1_Timer() {
    Label5->setCaption(ui::timeText());
    if (marker2 == 0) xxxx = 0;
    if (marker2 != 100) return;
    xxxx = std::int16_t(xxxx + Step);
    Shape1->setLeft(Start - xxxx);
    Shape1->setFill(color(White));
    if (Start - xxxx < RedZone) Shape1->setFill(color(Red));
    if (Start - xxxx >= TimeOut) return;
    count(p);
    oci();
    xxxx = 0;
    Shape1->setFill(color(White));
}

// Sends the command that would play the sound file 4\03.mp3. Nothing calls it, and what it
// would call is a stand-in (multimedia.h) that loads no library and plays nothing.
void Form1::zvuk() {
    const QByteArray command = bank::encode(QStringLiteral("play 4\\03.mp3"));  // the ANSI code page
    // Looked up at the first run, not at start-up: the program starts without the library.
    static const multimedia::CommandFunction mciExecute = multimedia::lookUp("winmm.dll", "mciExecute");
    if (mciExecute) static_cast<void>(mciExecute(command.constData()));
}

}  // namespace quiz
