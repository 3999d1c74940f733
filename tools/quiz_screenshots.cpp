// Opens the pupil's window maximised on the current display, plays it to one scene with
// real clicks, and saves a capture of the whole screen. Started in a scratch copy of sample/.
//
//   quiz_screenshots start|first|midway|end FILE.png     (scripts/screenshots runs it)
//
// The draw gets a fixed seed and the timer is driven tick by tick, so that each scene comes
// out the same every time but for the clock.

#include "design.h"
#include "quiz/form1.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <random>

namespace {

// A click well inside, or well outside, the rectangle of the question on screen.
void answer(quiz::Form1& w, bool right) {
    const auto& c = w.koord[w.kk];
    const QPoint centre((c[1] + c[2]) / 30, (c[3] + c[4]) / 30 - 40);
    QTest::mouseClick(w.Image1, Qt::LeftButton, {}, right ? centre : QPoint(1000, 600));
}

void next(quiz::Form1& w) { QTest::mouseClick(w.Command2, Qt::LeftButton); }

void settle(int ms) { QTest::qWait(ms); }

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString scene = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!QStringList{"start", "first", "midway", "end"}.contains(scene)) {
        std::fprintf(stderr, "usage: quiz_screenshots start|first|midway|end FILE.png\n");
        return 2;
    }
    ui::initApplication();
    quiz::Form1 w;
    std::mt19937_64 generator(20240901);
    w.nextRandom = [&generator] { return double(generator() >> 11) * 0x1.0p-53; };
    if (!w.Form_Load()) return 1;
    w.Timer1.stop();
    w.showDesign();
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    settle(1000);  // the window manager maximises it
    w.Timer1_Timer();

    if (scene == QLatin1String("first")) next(w);
    if (scene == QLatin1String("midway")) {
        for (bool right : {true, false, true}) {
            next(w);
            for (int t = 0; t < 20; ++t) w.Timer1_Timer();
            answer(w, right);
        }
        next(w);
        for (int t = 0; t < 74; ++t) w.Timer1_Timer();  // the disc in its red stretch
    }
    if (scene == QLatin1String("end")) {
        for (int turn = 1; turn <= w.schet; ++turn) {
            next(w);
            for (int t = 0; t < 10 * turn; ++t) w.Timer1_Timer();
            answer(w, turn != 2);
        }
    }
    settle(500);
    const QImage shot = w.screen()->grabWindow(0).toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "quiz_screenshots: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
