// Opens the teacher's window on the current display, drives it to a scene and saves a
// capture of the whole screen: entry_screenshots SCENE FILE.PNG, in a quiz folder.
//   start   the window as it opens
//   drag    a question typed and its rectangle being dragged round the sun
//   saved   two questions entered and saved, their echo on the window

#include "design.h"
#include "entry/form1.h"
#include "support.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using support::type;

namespace {

// A point of the sample picture, in pixels of the picture.
void enter(entry::Form1& w, const QString& text, QPoint from, QPoint to, bool release = true) {
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    type(w.Text1, text);
    QTest::mousePress(w.Image1, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(w.Image1, from + (to - from) * step / 4);
    if (release) QTest::mouseRelease(w.Image1, Qt::LeftButton, {}, to);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        qCritical("usage: entry_screenshots start|drag|saved FILE.png");
        return 2;
    }
    ui::initApplication();
    entry::Form1 w;
    w.Form_Load();
    w.showDesign();
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    QTest::qWait(500);

    const QString scene = QString::fromLocal8Bit(argv[1]);
    if (scene == QLatin1String("drag")) {
        enter(w, QStringLiteral("Де сонце?"), {810, 20}, {970, 180}, false);
    } else if (scene == QLatin1String("saved")) {
        enter(w, QStringLiteral("Де сонце?"), {810, 20}, {970, 180});
        enter(w, QStringLiteral("Покажи будинок"), {80, 220}, {340, 530});
        QTest::mouseClick(w.Command2, Qt::LeftButton);
    } else if (scene != QLatin1String("start")) {
        qCritical("unknown scene");
        return 2;
    }
    QTest::qWait(500);
    return w.screen()->grabWindow(0).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
