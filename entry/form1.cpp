#include "form1.h"

#include "bank.h"
#include "design.h"
#include "picture.h"
#include "textlimit.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace entry {

using ui::color;
using ui::designFont;
using ui::place;

Form1::Form1()
    : ui::FormWindow(QStringLiteral("Form1"), 14295, 11055, QStringLiteral(":/entry-background.jpg")),
      Text1(new ui::TextBox(this)),
      Command2(new ui::Button(this)),
      Command1(new ui::Button(this)),
      Label4(new ui::Label(this)),
      Label3(new ui::Label(this)),
      Label1(new ui::Label(this)),
      Shape1(new ui::Shape(this, ui::Shape::Kind::Rectangle)),
      Image1(new ui::ImageBox(this, true)),
      Label2(new ui::Label(this)),
      Image2(new ui::ImageBox(this, false)),
      Image3(new ui::ImageBox(this, false)) {
    place(Text1, 120, 0, 15015, 615);
    Text1->setText(QStringLiteral("Введи в це вікно текст до запитання при потребі"));
    Text1->setColors(color(0x00FF0000), color(0x80000005));
    Text1->setFont(designFont(QStringLiteral("Arial Black"), 12, 700));
    new TextLimit(Text1, bank::MaxTextBytes);  // no text the bank cannot hold is ever typed in

    const QFont buttonFont = designFont(QStringLiteral("MS Sans Serif"), 12, 700);
    Command2->design({-120, 10320, 4695, 615}, QStringLiteral("Не натискати !!! Записати  по закінчені вводу"),
                     color(0x008080FF));
    Command2->setFont(buttonFont);

    Command1->design({0, 9960, 4575, 375}, QStringLiteral("Вивести зображення на екран"), color(0x00C0FFFF));
    Command1->setFont(buttonFont);

    const QFont clockFont = designFont(QStringLiteral("Arial Black"), 14.25, 700);
    Label4->design({13080, 10200, 1575, 495}, QStringLiteral("Label4"), color(0x000000FF), clockFont);

    Label3->design({13080, 9840, 1575, 375}, QStringLiteral("Label3"), color(0x000000FF), clockFont);
    Label3->setOneLine();
    Label4->setOneLine();

    Label1->design({4800, 10200, 6735, 495}, QStringLiteral("Обведи вірну відповідь прямокутником"), color(0x00C000C0),
                   designFont(QStringLiteral("Monotype Corsiva"), 20.25, 700, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Shape1->setRect(6720, 120, 255, 255);
    Shape1->setBorder(ui::Shape::Border::DashDot, color(0x80000001), 1);

    place(Image1, 0, 600, 15360, 9375);

    Label2->design(
        {120, 1920, 15135, 2535},
        QStringLiteral("Обведи вірну відповідь на запитання №1 прямокутником та введи у вікно саме запитання (при потребі)"),
        color(0x8000000E), designFont(QStringLiteral("Arial Black"), 26.25, 400));

    place(Image2, 1200, 8160, 900, 1575);
    Image2->setPicture(QImage(QStringLiteral(":/decor-1.png")));
    place(Image3, 2880, 8160, 975, 1575);
    Image3->setPicture(QImage(QStringLiteral(":/decor-2.png")));

    stack({Text1, Command2, Command1, Label4, Label3, Label1, Shape1, Image1, Label2, Image2, Image3});
    setTabOrder({Command1, Command2, Text1});
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Image1, &ui::ImageBox::MouseDown, this, &Form1::Image1_MouseDown);
    connect(Image1, &ui::ImageBox::MouseMove, this, &Form1::Image1_MouseMove);
    connect(Image1, &ui::ImageBox::MouseUp, this, &Form1::Image1_MouseUp);
}

void Form1::Form_Load() {
    marker = 1;
    x1 = x2 = Y1 = y2 = 0;
    Label1->setVisible(false);
    Label3->setCaption(ui::timeText());
    Label4->setCaption(ui::dateText());
}

void Form1::Command1_Click() {
    // Whatever fails from here on leaves the teacher a way on: a drag re-enables this
    // button, and the save button stays usable.
    const auto errorPath = [this] {
        Command1->setEnabled(false);
        Command2->setEnabled(true);
    };
    Image1->setVisible(true);
    const ui::Picture picture = ui::readPicture(ui::quizPicturePath(), *Image1);
    if (picture.image.isNull()) return errorPath();  // the teacher's window says nothing of why
    Image1->setPicture(picture.image);
    if (k >= MaxQuestion) return errorPath();  // the tables end at question 1000
    ++k;
    kin = k;
    Command1->setEnabled(false);
    Label1->setVisible(true);
    Text1->setText(QString::number(k));
    Text1->selectAll();  // typing the question replaces its number
    Text1->setFocus();
}

void Form1::Image1_MouseDown(int, int, float X, float Y) {
    Label1->setVisible(false);
    x1 = ui::roundToInt16(X);
    Y1 = ui::roundToInt16(Y + 600.0f);
    marker = 100;
}

void Form1::Image1_MouseMove(int, int, float X, float Y) {
    if (marker == 1) return;
    x2 = ui::roundToInt16(X);
    y2 = ui::roundToInt16(Y + 600.0f);
    Shape1->setRect(std::min(x1, x2), std::min(Y1, y2), std::abs(x2 - x1), std::abs(y2 - Y1));
    koord[k][1] = x1;
    koord[k][2] = x2;
    koord[k][3] = Y1;
    koord[k][4] = y2;
}

void Form1::Image1_MouseUp(int, int, float, float) {
    marker = 1;
    zap[k] = Text1->text();
    Image1->setVisible(false);
    Label2->setCaption(QStringLiteral("Обведи прямокутником вірну відповідь на запитання №") + QString::number(k + 1));
    Command1->setEnabled(true);
}

void Form1::Command2_Click() {
    const std::int16_t n = kin;
    // A text the bank cannot hold would stop the save half-way and leave the bank a mix
    // of this save and an older one, so such a save is refused before any file is touched.
    QStringList tooLong;
    for (int q = 1; q <= n; ++q) {
        const auto bytes = bank::encode(zap[q]).size();
        if (bytes > bank::MaxTextBytes) tooLong << QStringLiteral("№%1 (%2 байтів)").arg(q).arg(bytes);
    }
    if (!tooLong.isEmpty()) {
        report(QStringLiteral("Нічого не записано: текст запитання може мати не більше %1 байтів.\nЗадовгі тексти: %2.")
                   .arg(bank::MaxTextBytes)
                   .arg(tooLong.join(QStringLiteral(", "))));
        return;
    }
    const std::int16_t before = k;
    int r = 0;
    for (k = 1; k <= n; ++k) {
        for (i = 1; i <= 4; ++i) {
            if (const bank::Status saved = saveRecord(++r); !saved.ok()) {
                report(stoppedSave(r, saved.error()));
                k = before;  // entry goes on where it was, so the save can be tried again
                return;
            }
        }
    }
    printNumber(k);
    k = 0;
}

// Each record is written text first, then coordinate, and both files are closed behind it:
// the records before `record` are this save's in both files; of `record` itself the text
// is when only its coordinate failed, and both are when only a close did. A write that
// failed may have let in the first part of its record.
QString stoppedSave(int record, const bank::Error& error) {
    const bool textOnly = error.kind == bank::Error::Write && error.file == bank::CoordinateFile;
    const int done = error.kind == bank::Error::Close ? record : record - 1;  // records whole in both files
    const QString why = bank::message(error) + QLatin1Char('.');
    const QString again = QStringLiteral("Усуньте причину й запишіть ще раз.");
    if (done == 0 && !textOnly && error.written == 0)
        return QStringLiteral("Нічого не записано. %1\nБанк запитань лишився таким, яким був.\n%2").arg(why, again);
    QStringList lines{QStringLiteral("Запис зупинився на запитанні №%1. %2").arg((record - 1) / 4 + 1).arg(why)};
    const int whole = done / 4, part = done % 4;
    if (whole == 1) lines << QStringLiteral("Запитання №1 збережено повністю в обох файлах.");
    if (whole > 1) lines << QStringLiteral("Запитання №1–%1 збережено повністю в обох файлах.").arg(whole);
    if (part == 0)
        lines << QStringLiteral("Від запитання №%1 далі банк містить те, що було в ньому раніше.").arg(whole + 1);
    else
        lines << QStringLiteral(
                     "Запитання №%1 записано лише частково (%2 з 4 записів); від запису №%3 далі банк містить те, що "
                     "було в ньому раніше.")
                     .arg(whole + 1)
                     .arg(part)
                     .arg(done + 1);
    if (textOnly) lines << QStringLiteral("Лише у файлі «%1» запис №%2 уже новий.").arg(bank::TextFile).arg(record);
    if (error.written > 0)
        lines << QStringLiteral("Але у файлі «%1» запис №%2 записано частково: нові лише перші %3 з %4 байтів.")
                     .arg(error.file)
                     .arg(record)
                     .arg(error.written)
                     .arg(bank::RecordLength);
    return (lines << again).join(QLatin1Char('\n'));
}

// One record of both files: each file is opened and closed around it, so that a record
// written is whole in both whatever happens next.
bank::Status Form1::saveRecord(int record) {
    auto coordinates = bank::File::open(bank::CoordinateFile);
    if (!coordinates.ok()) return coordinates.error();
    auto texts = bank::File::open(bank::TextFile);
    if (!texts.ok()) return texts.error();
    bank::File file1 = coordinates.take(), file2 = texts.take();
    if (auto s = file2.writeText(record, zap[k]); !s.ok()) return s;
    if (auto s = file1.writeCoordinate(record, koord[k][i]); !s.ok()) return s;
    printNumber(koord[k][i]);
    surface()->print(zap[k]);
    if (auto s = file1.close(); !s.ok()) return s;
    return file2.close();
}

// Numbers are echoed with a leading blank for the sign when not negative, and a blank after.
void Form1::printNumber(int value) {
    surface()->print((value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + QLatin1Char(' '));
}

}  // namespace entry
