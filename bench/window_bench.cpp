// One timer tick and one judged click of the pupil's window, each with the repaint it causes
// processed, on the real window shown on the offscreen platform. Every case reports the main
// thread's CPU time (CLOCK_THREAD_CPUTIME_ID) as manual time: the set-up between the timed
// steps is left out.

#include "design.h"
#include "quiz/form1.h"
#include "quiz_folder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs the step and books its main-thread CPU time as the iteration's.
template <class Step>
void timed(benchmark::State& state, Step&& step) {
    const double start = threadSeconds();
    step();
    state.SetIterationTime(threadSeconds() - start);
}

// Everything queued so far, the repaint included, done now.
void settle() { QCoreApplication::processEvents(); }

// The window as the pupil finds it, at the size of a common school screen; its timer is
// driven by the benchmark.
std::unique_ptr<quiz::Form1> openWindow() {
    auto w = std::make_unique<quiz::Form1>();
    w->Timer1.stop();
    w->setReporter([](const QString& message) { qFatal("%s", qPrintable(message)); });
    if (!w->Form_Load()) std::abort();
    w->resize(1280, 1024);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) std::abort();
    settle();
    return w;
}

// One tick with its repaint per iteration, the step given run untimed before each.
template <class Before>
void ticks(benchmark::State& state, quiz::Form1& w, Before&& before) {
    for (auto _ : state) {
        before();
        settle();
        timed(state, [&] {
            w.Timer1_Timer();
            settle();
        });
    }
}

void tickClockUnchanged(benchmark::State& state) {
    const auto w = openWindow();
    w->Timer1_Timer();
    ticks(state, *w, [] {});
}

void tickClockChanged(benchmark::State& state) {
    const auto w = openWindow();
    ticks(state, *w, [&] { w->Label5->setCaption(QStringLiteral("Label5")); });
}

// The disc moving, a time-out every 84 ticks included.
void tickCountdown(benchmark::State& state) {
    const auto w = openWindow();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    w->Timer1_Timer();
    ticks(state, *w, [] {});
}

// The share of a tick that the clock's text takes.
void clockText(benchmark::State& state) {
    for (auto _ : state) timed(state, [] { benchmark::DoNotOptimize(ui::timeText()); });
}

// A right answer to the question on screen with range(0) crosses drawn already, over the
// other questions' rectangles as judged clicks draw them. The rectangles touch: the repaint
// of the new cross draws again the crosses of its neighbours that reach into it.
void judgedClick(benchmark::State& state) {
    const int crosses = int(state.range(0));
    for (auto _ : state) {
        const auto w = openWindow();
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        for (int q = 1, drawn = 0; drawn < crosses; ++q) {
            if (q == w->kk) continue;
            const auto& c = w->koord[q];
            const QColor colour = ui::color(drawn % 2 ? 0x00008000 : 0x00000080);
            w->surface()->line(QPointF(c[1], c[3]), QPointF(c[2], c[4]), colour, 6);
            w->surface()->line(QPointF(c[1], c[4]), QPointF(c[2], c[3]), colour, 6);
            ++drawn;
        }
        settle();
        const auto& c = w->koord[w->kk];
        const QPoint inside((c[1] + c[2]) / 2 / 15, ((c[3] + c[4]) / 2 - 600) / 15);
        timed(state, [&] {
            QTest::mouseClick(w->Image1, Qt::LeftButton, {}, inside);
            settle();
        });
        if (w->v != 1) state.SkipWithError("the click was not judged right");
    }
}

}  // namespace

BENCHMARK(tickClockUnchanged)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(tickClockChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(tickCountdown)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(clockText)->UseManualTime()->Unit(benchmark::kMicrosecond);
// A fresh window for every click: fixed iterations keep the run short.
BENCHMARK(judgedClick)->Arg(0)->Arg(99)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::initApplication();
    QTemporaryDir folder;
    if (!folder.isValid() || !benchfolder::write(folder.path())) {
        std::fprintf(stderr, "window_bench: cannot make the quiz folder\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
