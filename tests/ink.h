#pragma once
// What a control draws by itself, rendered alone onto a transparent image: where its ink
// lies and how much of it there is, whatever lies behind it on the window.

#include <QImage>
#include <QRect>
#include <QWidget>

namespace ink {

inline QImage alone(QWidget& control) {
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The smallest rectangle that holds every pixel the control draws, in its parent's
// coordinates.
inline QRect bounds(QWidget& control) {
    const QImage image = alone(control);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    return box.translated(control.pos());
}

// How much the control draws: the opacity of its pixels summed, in whole pixels.
inline double amount(QWidget& control) {
    const QImage image = alone(control);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qAlpha(image.pixel(x, y)) / 255.0;
    return sum;
}

}  // namespace ink
