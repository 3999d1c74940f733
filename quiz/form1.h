#pragma once
// The pupil's window: the question bank is read once at start-up; each press of the
// question button draws a question not asked before, and one click on the picture answers
// it, against a countdown. Counts, grade and a closing rating along the way.

#include "bank.h"
#include "controls.h"
#include "picture.h"
#include "table.h"

#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <future>

namespace quiz {

class Form1 : public ui::FormWindow {
    Q_OBJECT
    // The quiz picture, decoding on a helper thread while the controls are built and the bank
    // is read: declared before the controls, so that it starts first.
    std::future<ui::Picture> picture_;

public:
    Form1();

    // Reads the bank and prepares the window; false, after telling the user why, when a
    // bank file or the quiz picture cannot be read: the program cannot go on then.
    [[nodiscard]] bool Form_Load();
    void Command2_Click();
    void Command1_Click();
    void Image1_MouseDown(int Button, int Shift, float X, float Y);
    void Timer1_Timer();
    void oci();

    // Controls, front to back.
    QTimer Timer1;
    ui::Button* Command2;
    ui::Button* Command1;
    ui::Label* Label8;
    ui::Label* Label7;
    ui::Shape* Shape1;
    ui::Line* Line4;
    ui::Line* Line3;
    ui::Line* Line2;
    ui::Line* Line1;
    ui::Label* Label6;
    ui::Label* Label5;
    ui::Label* Label4;
    ui::Label* Label3;
    ui::Label* Label2;
    ui::Label* Label1;
    ui::ImageBox* Image1;

    // Window-level state.
    std::int16_t k = 0;        // question number at which loading stopped; 101 after 100 questions
    std::int16_t schet = 0;    // number of questions in the bank
    std::int16_t i = 0;        // loop counter of the load and of the scan of bulo
    std::int16_t ii = 0;       // turns started: presses of Command2
    std::int16_t kk = 0;       // the question drawn in this turn
    std::int16_t sss = 0;      // questions shown so far
    std::int16_t marker = 0;   // 0 an answer is awaited, 100 answered
    std::int16_t marker2 = 0;  // countdown: 100 running, 0 stopped
    std::int16_t xxxx = 0;     // countdown progress, twips
    std::int16_t v = 0;        // right answers
    std::int16_t p = 0;        // wrong answers, time-outs included
    std::int16_t oc = 0;       // the grade, 0..11
    std::int16_t vip = 0;      // correction mode: 1 on
    std::int16_t coler = 0;    // 1 from a wrong answer in correction mode to the next right one
    std::int16_t col = 0;      // palette index of the cross being drawn

    static constexpr int MaxQuestion = 1000;
    static constexpr int QuizSize = 100;  // questions loaded at most; also the turns vybir holds
    // koord[q][c]: coordinate c (1 x1, 2 x2, 3 Y1, 4 y2) of question q; zap[q]: its text.
    ui::Table<MaxQuestion + 1, MaxQuestion + 1> koord;
    std::array<QString, MaxQuestion + 1> zap;
    std::array<std::int16_t, QuizSize + 1> vybir{};  // vybir[turn]: the number drawn in it
    std::array<std::int16_t, QuizSize + 1> bulo{};   // bulo[1..sss]: the questions shown, in order

    // The draw's source of values 0 <= r < 1, seeded anew at every call; a test may put its own.
    std::function<double()> nextRandom;

private:
    bank::Status loadBank(int& r);
    bool askedBefore();
    void drawCross(std::int16_t paletteIndex);
    void zvuk();

    int drawWidth = 1;  // the window's line width for what is drawn on it, pixels
};

}  // namespace quiz
