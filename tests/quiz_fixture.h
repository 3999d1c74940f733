#pragma once
// What the pupil's window tests share: a scratch working folder with the sample picture,
// banks written through bank/, and the window opened there with its timer under the
// test's control and its messages captured.

#include "quiz/form1.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace quiztest {

// One question of a bank: its rectangle in window twips, as stored, and its text.
struct Question {
    std::int16_t x1, x2, Y1, y2;
    QString text;
};

// A fresh temporary folder made the working directory for the test's life, holding a copy
// of the sample picture as мал/1.jpg.
class Folder {
public:
    Folder();
    ~Folder();
    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    QString previous_;
    bool ok_ = false;
};

// Writes the questions as the teacher's save does: records 4(q - 1) + c of both files.
[[nodiscard]] bool writeBank(const QList<Question>& questions);
// n questions numbered from 1, each with a rectangle of its own and the text "Запитання q".
QList<Question> numberedQuestions(int n);
// Coordinate records of "1.txt" from record 1, and nothing else.
[[nodiscard]] bool writeCoordinates(const QList<std::int16_t>& records);

// The quiz window in the current folder: Timer1 stopped, messages collected.
struct Window {
    std::unique_ptr<quiz::Form1> w = std::make_unique<quiz::Form1>();
    QStringList messages;
    Window();
    // Form_Load, then the window shown at its design size and exposed.
    [[nodiscard]] bool open();
};

// The frame of a window test: a fresh folder for every test function, and the window opened
// there on a bank the test writes.
class WindowTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<Folder> folder;
    std::unique_ptr<Window> window;
    quiz::Form1& w() { return *window->w; }
    // False when the bank cannot be written or the window does not open: the caller checks it.
    [[nodiscard]] bool open(const QList<Question>& questions);
    [[nodiscard]] bool open(int questions) { return open(numberedQuestions(questions)); }
    void press();  // the question button, Command2

private slots:
    void init();
    void cleanup();
};

// Clicks the picture at a window point given in twips, in whole pixels as a mouse gives them.
void clickPicture(quiz::Form1& w, int xTwips, int yTwips, Qt::MouseButton button = Qt::LeftButton);
// A press on the picture at any window point in twips, fractions of a pixel included.
void pressPicture(quiz::Form1& w, QPointF twips);
// Clicks the picture strictly inside, or well outside, the rectangle of the question on screen.
void answerRight(quiz::Form1& w);
void answerWrong(quiz::Form1& w);
// Runs n ticks of the timer.
void tick(quiz::Form1& w, int n = 1);

}  // namespace quiztest
