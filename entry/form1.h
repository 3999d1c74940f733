#pragma once
// The teacher's window: show the quiz picture, drag a rectangle round each question's
// right answer, type its text, and save every question as the question bank.

#include "bank.h"
#include "controls.h"
#include "table.h"

#include <QTimer>

#include <array>
#include <cstdint>

namespace entry {

class Form1 : public ui::FormWindow {
    Q_OBJECT
public:
    Form1();

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Image1_MouseDown(int Button, int Shift, float X, float Y);
    void Image1_MouseMove(int Button, int Shift, float X, float Y);
    void Image1_MouseUp(int Button, int Shift, float X, float Y);

    // Controls, front to back.
    ui::TextBox* Text1;
    QTimer Timer1;  // designed without an interval: it never fires
    ui::Button* Command2;
    ui::Button* Command1;
    ui::Label* Label4;
    ui::Label* Label3;
    ui::Label* Label1;
    ui::Shape* Shape1;
    ui::ImageBox* Image1;
    ui::Label* Label2;
    ui::ImageBox* Image2;
    ui::ImageBox* Image3;

    // Window-level state.
    std::int16_t marker = 0;      // 1 idle, 100 while a drag is under way
    std::int16_t x1 = 0, Y1 = 0;  // where the drag began, window twips
    std::int16_t x2 = 0, y2 = 0;  // the drag's latest move
    std::int16_t k = 0;           // the question being entered
    std::int16_t kin = 0;         // the last question begun: how many a save writes
    std::int16_t i = 0;           // coordinate counter of the save

    static constexpr int MaxQuestion = 1000;
    // koord[q][c]: coordinate c (1 x1, 2 x2, 3 Y1, 4 y2) of question q; zap[q]: its text.
    ui::Table<MaxQuestion + 1, MaxQuestion + 1> koord;
    std::array<QString, MaxQuestion + 1> zap;

private:
    bank::Status saveRecord(int record);
    void printNumber(int value);
};

// What a save that failed at `record` has left in the bank, in words for the teacher.
QString stoppedSave(int record, const bank::Error& error);

}  // namespace entry
