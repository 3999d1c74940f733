#pragma once
// What a window has put on the screen, and which of its widgets painted what, for the tests
// of partial repaints. On the offscreen platform a grab of the screen reads the window's
// backing store: what the repaints so far have left there, not a fresh paint of the whole.

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace painttest {

// The window's pixels as the screen shows them, every pending repaint done first.
inline QImage onScreen(QWidget& window) {
    QApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The same after the whole window has been painted anew.
inline QImage repaintedWhole(QWidget& window) {
    window.repaint();
    return onScreen(window);
}

// Paint events of the window and its widgets from its creation on, by widget, each area in
// the window's coordinates.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget& window) : window_(window) {
        QApplication::processEvents();  // what was pending before belongs to no step
        window.installEventFilter(this);
        for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
    }
    bool painted(const QWidget* w) const { return painted_.contains(w); }
    QRegion area(const QWidget* w) const { return painted_.value(w); }
    bool anything() const { return !painted_.isEmpty(); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(object);
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            painted_[w] += region.translated(w == &window_ ? QPoint() : w->mapTo(&window_, QPoint()));
        }
        return false;
    }

private:
    QWidget& window_;
    QHash<const QWidget*, QRegion> painted_;
};

}  // namespace painttest
