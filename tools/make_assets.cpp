// Draws every picture the two programs ship with: both window backgrounds, the window icon,
// the teacher's two decorative pictures and the sample quiz picture. Everything is painted
// here from shapes, with no text and no outside files, so the output is the same at every run.
//
// Usage: make_assets <repository top folder>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

QImage canvas(int width, int height, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    return image;
}

void verticalGradient(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

// Hairlines a whole pixel wide, so that they stay sharp and cost the JPEG little.
void horizontalLines(QPainter& painter, const QRect& area, int step, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); y += step) painter.fillRect(area.left(), y, area.width(), 1, colour);
}

void verticalLines(QPainter& painter, const QRect& area, int step, const QColor& colour) {
    for (int x = area.left(); x <= area.right(); x += step) painter.fillRect(x, area.top(), 1, area.height(), colour);
}

// A soft round patch fading out to nothing: chalk dust, light on paper.
void softSpot(QPainter& painter, const QPointF& centre, double radius, const QColor& colour) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    QColor clear = colour;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

// The outline of overlapping discs, as one shape, so that no inner arcs show.
QPainterPath circles(const QList<QPointF>& centres, const QList<double>& radii) {
    QPainterPath path;
    for (qsizetype i = 0; i < centres.size(); ++i) {
        QPainterPath disc;
        disc.addEllipse(centres[i], radii[i], radii[i]);
        path = path.united(disc);
    }
    return path;
}

QPolygonF polygon(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// ---- Window backgrounds ---------------------------------------------------------------

// The teacher's window: a squared exercise-book wall with a soft green chalkboard where the
// large prompt is written in the highlight colour and the print-out runs in black; the wall
// below stays light for the red and purple labels, the two buttons and the decorative pictures.
QImage entryBackground() {
    QImage image = canvas(1280, 1024);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    verticalGradient(painter, image.rect(), QColor(0xEA, 0xF1, 0xF8), QColor(0xD9, 0xE5, 0xF0));
    horizontalLines(painter, image.rect(), 24, QColor(0xD4, 0xE0, 0xEC));
    verticalLines(painter, image.rect(), 24, QColor(0xD4, 0xE0, 0xEC));

    const QRect board(0, 62, 1062, 408);
    const QColor wood(0xB8, 0x9A, 0x74), woodEdge(0x9C, 0x7E, 0x5A);
    painter.fillRect(QRect(0, 50, 1076, 12), wood);                 // top rail
    painter.fillRect(QRect(board.right() + 1, 50, 14, 436), wood);  // right rail
    painter.fillRect(QRect(0, 61, 1062, 1), woodEdge);
    painter.fillRect(QRect(board.right() + 1, 62, 1, 408), woodEdge);
    verticalGradient(painter, board, QColor(0x62, 0x91, 0x79), QColor(0x55, 0x83, 0x6C));
    painter.save();
    painter.setClipRect(board);
    const struct { double x, y, r; } dust[] = {{180, 150, 160}, {520, 300, 220}, {860, 170, 150},
                                               {330, 420, 130}, {960, 400, 120}, {700, 110, 110}};
    for (const auto& d : dust) softSpot(painter, {d.x, d.y}, d.r, QColor(255, 255, 255, 14));
    painter.restore();

    // The chalk tray juts out a little, with two sticks of chalk at its right end.
    painter.fillRect(QRect(0, 470, 1086, 14), wood);
    painter.fillRect(QRect(0, 470, 1086, 2), woodEdge);
    painter.fillRect(QRect(0, 484, 1086, 3), QColor(0xC8, 0xD3, 0xDE));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF4, 0xF1, 0xE8));
    painter.drawRoundedRect(QRectF(960, 463, 40, 8), 3, 3);
    painter.setBrush(QColor(0xF2, 0xD6, 0xDC));
    painter.drawRoundedRect(QRectF(1010, 464, 30, 7), 3, 3);
    return image;
}

// The pupil's window: a dark slate strip at the top for the pale-yellow question, the white
// countdown disc and its caption; below it warm ruled paper for the script labels.
QImage quizBackground() {
    QImage image = canvas(1600, 1200);
    QPainter painter(&image);
    verticalGradient(painter, image.rect(), QColor(0xFF, 0xF5, 0xDC), QColor(0xF7, 0xE8, 0xC6));
    horizontalLines(painter, QRect(0, 86, 1600, 1114), 32, QColor(0xEC, 0xDC, 0xB6));
    painter.fillRect(QRect(64, 52, 1, 1148), QColor(0xF0, 0xC8, 0xB8));  // the page margin

    verticalGradient(painter, QRect(0, 0, 1600, 52), QColor(0x41, 0x60, 0x7C), QColor(0x36, 0x53, 0x6D));
    verticalGradient(painter, QRect(0, 52, 1600, 6), QColor(0x36, 0x53, 0x6D, 60), QColor(0x36, 0x53, 0x6D, 0));
    return image;
}

// ---- Window icon ----------------------------------------------------------------------

// A picture in a wooden frame with a red cross-hair aimed at it. Each size has its own
// measures so that every line falls on whole pixels; the few flat colours fit a 256-colour icon.
struct IconMeasures {
    int size;
    QRect frame;    // outer edge of the frame
    int wood;       // frame thickness inside its dark outline
    QPoint aim;     // cross-hair centre
    int ring;       // cross-hair ring radius
    int arm;        // how far the cross-hair arms reach from the centre
    int stroke;     // cross-hair line width
};

const QList<QRgb> iconPalette = {
    qRgba(0, 0, 0, 0),         // transparent
    qRgb(0x5A, 0x3A, 0x1E),    // frame outline
    qRgb(0xC0, 0x86, 0x44),    // frame wood
    qRgb(0xE2, 0xB0, 0x6A),    // frame highlight
    qRgb(0xAE, 0xDC, 0xF4),    // sky
    qRgb(0x68, 0xBC, 0x52),    // hill
    qRgb(0x3E, 0x8E, 0x3A),    // far hill
    qRgb(0xFF, 0xD4, 0x3C),    // sun
    qRgb(0xD8, 0x2C, 0x2C),    // cross-hair
    qRgb(0xFF, 0xFF, 0xFF),    // cross-hair halo
};

QImage indexed(const QImage& image) {
    return image.convertToFormat(QImage::Format_Indexed8, iconPalette, Qt::ThresholdDither | Qt::NoOpaqueDetection);
}

// At 16 pixels shapes drawn from measures smear into each other, so this size is set pixel
// by pixel; the letters name the colours of iconPalette in its order.
QImage smallIcon() {
    const char* const rows[] = {
        "................",
        "oooooooooooooooo",
        "ohhhhhhhhrhhhhwo",
        "ohsssssssrsssswo",
        "ohsyysssrrrssswo",
        "ohsyyssrsssrsswo",
        "ohssssrsssssrswo",
        "ohssrrrssrssrrro",
        "ohssssrssssGrGwo",
        "ohggggsrsGGrGGwo",
        "ohggggggrrrGGGwo",
        "ohgggggggrgGGGwo",
        "ohgggggggrggggwo",
        "owwwwwwwwwwwwwwo",
        "oooooooooooooooo",
        "................",
    };
    const QByteArray letters(".owhsgGyrW");
    QImage image = canvas(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, iconPalette[letters.indexOf(rows[y][x])]);
    return indexed(image);
}

QImage icon(const IconMeasures& m) {
    QImage image = canvas(m.size, m.size, QImage::Format_ARGB32);
    QPainter painter(&image);
    const auto colour = [](int index) { return QColor::fromRgba(iconPalette[index]); };

    painter.fillRect(m.frame, colour(1));
    painter.fillRect(m.frame.adjusted(1, 1, -1, -1), colour(2));
    painter.fillRect(m.frame.left() + 1, m.frame.top() + 1, m.frame.width() - 2, 1, colour(3));
    painter.fillRect(m.frame.left() + 1, m.frame.top() + 1, 1, m.frame.height() - 2, colour(3));
    const QRect picture = m.frame.adjusted(m.wood + 1, m.wood + 1, -m.wood - 1, -m.wood - 1);
    painter.fillRect(picture.adjusted(-1, -1, 1, 1), colour(1));
    painter.fillRect(picture, colour(4));

    // Hills and a sun, clipped to the picture, drawn without smoothing to keep flat colours.
    painter.setClipRect(picture);
    painter.setPen(Qt::NoPen);
    const double w = picture.width(), h = picture.height();
    painter.setBrush(colour(6));
    painter.drawEllipse(QRectF(picture.left() + 0.35 * w, picture.top() + 0.55 * h, 0.9 * w, 0.8 * h));
    painter.setBrush(colour(5));
    painter.drawEllipse(QRectF(picture.left() - 0.3 * w, picture.top() + 0.65 * h, 1.0 * w, 0.8 * h));
    // A sun as a square with its corners cut off: at these sizes rounder than any drawn circle.
    const int sun = m.size / 6, sunX = picture.left() + int(0.12 * w), sunY = picture.top() + int(0.14 * h);
    const int cut = std::max(1, sun / 4);
    painter.fillRect(sunX + cut, sunY, sun - 2 * cut, sun, colour(7));
    painter.fillRect(sunX, sunY + cut, sun, sun - 2 * cut, colour(7));
    painter.fillRect(sunX + 1, sunY + 1, sun - 2, sun - 2, colour(7));
    painter.setClipping(false);

    // The cross-hair: a white halo first so it reads on the sky, the hill and the frame alike.
    const auto crossHair = [&](const QColor& c, int widen) {
        const int s = m.stroke + 2 * widen, half = s / 2, gap = m.ring - m.stroke;
        QPen pen(c, s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double r = m.ring - m.stroke / 2.0;
        painter.drawEllipse(QRectF(m.aim.x() - r, m.aim.y() - r, 2 * r, 2 * r));
        painter.setPen(Qt::NoPen);
        const int x = m.aim.x(), y = m.aim.y(), len = m.arm - gap + widen;
        painter.fillRect(x - half, y - m.arm - widen, s, len, c);
        painter.fillRect(x - half, y + gap, s, len, c);
        painter.fillRect(x - m.arm - widen, y - half, len, s, c);
        painter.fillRect(x + gap, y - half, len, s, c);
    };
    crossHair(colour(9), 1);
    crossHair(colour(8), 0);
    painter.end();
    return indexed(image);
}

// ---- Decorative pictures of the teacher's window --------------------------------------

// One coloured pencil standing up from `foot`, leaning by `angle` degrees.
void pencil(QPainter& painter, const QPointF& foot, double angle, double length, const QColor& body) {
    painter.save();
    painter.translate(foot);
    painter.rotate(angle);
    const double w = 9;
    painter.setPen(QPen(body.darker(150), 1));
    painter.setBrush(body);
    painter.drawRect(QRectF(-w / 2, -length, w, length));
    painter.fillRect(QRectF(-w / 2 + 1.5, -length, 2, length), body.lighter(130));
    painter.setBrush(QColor(0xF0, 0xCF, 0x9A));  // the sharpened wood
    painter.drawPolygon(polygon({{-w / 2, -length}, {w / 2, -length}, {0, -length - 13}}));
    painter.setBrush(body.darker(130));           // the lead, in the pencil's own colour
    painter.drawPolygon(polygon({{-1.9, -length - 8.8}, {1.9, -length - 8.8}, {0, -length - 13}}));
    painter.restore();
}

// A blue pencil cup holding three coloured pencils.
QImage pencilCup() {
    QImage image = canvas(60, 105, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    pencil(painter, {24, 70}, -14, 50, QColor(0xE0, 0x4A, 0x3C));
    pencil(painter, {36, 70}, 12, 54, QColor(0x4C, 0xA8, 0x4C));
    pencil(painter, {30, 70}, -1, 52, QColor(0xF2, 0xB8, 0x2E));

    const QRectF cup(9, 56, 42, 46);
    QLinearGradient side(cup.topLeft(), cup.topRight());
    side.setColorAt(0, QColor(0x5E, 0x8E, 0xC8));
    side.setColorAt(0.35, QColor(0x86, 0xB0, 0xE2));
    side.setColorAt(1, QColor(0x4A, 0x78, 0xB2));
    painter.setPen(QPen(QColor(0x34, 0x58, 0x8A), 1.2));
    painter.setBrush(side);
    painter.drawRoundedRect(cup, 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 150));
    painter.drawEllipse(QRectF(20, 72, 20, 14));  // a paper label with a star on it
    painter.setBrush(QColor(0xF2, 0xB8, 0x2E));
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 ? 2.3 : 5.5;
        star << QPointF(30 + r * std::cos(a), 79 + r * std::sin(a));
    }
    painter.drawPolygon(star);
    painter.fillRect(QRectF(10, 56, 40, 3), QColor(0x3E, 0x68, 0xA0));  // the rim
    return image;
}

// A school globe on its stand.
QImage globe() {
    QImage image = canvas(65, 105, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(32.5, 40);
    const double r = 25;

    const QColor brass(0xC9, 0x9A, 0x3E), brassDark(0x8E, 0x68, 0x24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brass);
    painter.drawEllipse(QRectF(13, 92, 39, 10));                          // base
    painter.fillRect(QRectF(30.5, 72, 4, 22), brassDark);                 // stem
    painter.setPen(QPen(brass, 3.2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - r - 5, centre.y() - r - 5, 2 * r + 10, 2 * r + 10), -60 * 16, 220 * 16);

    QRadialGradient sea(centre - QPointF(8, 9), 2 * r);
    sea.setColorAt(0, QColor(0xB4, 0xDE, 0xF8));
    sea.setColorAt(1, QColor(0x4E, 0x96, 0xD2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, r, r);

    QPainterPath ball;
    ball.addEllipse(centre, r, r);
    painter.setClipPath(ball);
    const QColor land(0x6C, 0xB8, 0x4E);
    painter.setPen(QPen(land, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));  // softens the coasts
    painter.setBrush(land);
    painter.drawPolygon(polygon({{14, 22}, {24, 17}, {33, 20}, {31, 29}, {25, 33}, {27, 42}, {21, 49}, {16, 40}, {10, 34}}));
    painter.drawPolygon(polygon({{38, 24}, {47, 21}, {55, 28}, {52, 35}, {45, 33}, {43, 41}, {37, 36}}));
    painter.drawPolygon(polygon({{34, 50}, {42, 47}, {48, 53}, {44, 61}, {36, 60}}));
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
    painter.setBrush(Qt::NoBrush);
    for (double dy : {-12.5, 0.0, 12.5}) painter.drawLine(QPointF(0, centre.y() + dy), QPointF(65, centre.y() + dy));
    painter.drawEllipse(centre, r * 0.45, r);
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0x2E, 0x66, 0x9C), 1.2));
    painter.drawEllipse(centre, r, r);

    painter.setPen(QPen(brassDark, 2.4, Qt::SolidLine, Qt::RoundCap));  // the axis pins
    painter.drawLine(QPointF(32.5, 8.5), QPointF(32.5, 13));
    painter.drawLine(QPointF(32.5, 67), QPointF(32.5, 71.5));
    return image;
}

// ---- Sample quiz picture --------------------------------------------------------------
// The question bank and its tests rely on where each thing lies: every thing is clipped to
// its box, and the boxes leave plain sky or grass between them.

void sun(QPainter& painter) {
    const QPointF c(890, 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xC8, 0x3A));
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6, b = 0.13;
        const auto at = [&](double angle, double radius) { return c + radius * QPointF(std::cos(angle), std::sin(angle)); };
        painter.drawPolygon(polygon({at(a - b, 48), at(a, 66), at(a + b, 48)}));
    }
    QRadialGradient disc(c - QPointF(12, 12), 56);
    disc.setColorAt(0, QColor(0xFF, 0xF0, 0x8A));
    disc.setColorAt(1, QColor(0xFF, 0xC4, 0x2C));
    painter.setBrush(disc);
    painter.drawEllipse(c, 44, 44);
    painter.setBrush(QColor(0x8A, 0x5A, 0x1E));
    painter.drawEllipse(c + QPointF(-15, -10), 4.5, 5.5);
    painter.drawEllipse(c + QPointF(15, -10), 4.5, 5.5);
    painter.setBrush(QColor(0xFF, 0x9A, 0x6A, 150));
    painter.drawEllipse(c + QPointF(-24, 8), 7, 5);
    painter.drawEllipse(c + QPointF(24, 8), 7, 5);
    painter.setPen(QPen(QColor(0x8A, 0x5A, 0x1E), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(c.x() - 16, c.y() - 6, 32, 26), -20 * 16, -140 * 16);
}

void cloud(QPainter& painter) {
    const QPainterPath shape = circles({{378, 104}, {438, 90}, {496, 106}, {410, 112}, {470, 114}},
                                       {30, 36, 28, 24, 22});
    QPainterPath base;
    base.addRoundedRect(QRectF(346, 102, 180, 32), 16, 16);
    QLinearGradient shade(0, 54, 0, 136);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(0.6, QColor(0xFA, 0xFC, 0xFF));
    shade.setColorAt(1, QColor(0xDC, 0xE8, 0xF4));
    painter.setPen(QPen(QColor(0xC4, 0xD6, 0xE8), 2));
    painter.setBrush(shade);
    painter.drawPath(shape.united(base));
}

void bird(QPainter& painter) {
    const QColor feathers(0x3C, 0x8C, 0xD8), belly(0xBC, 0xE0, 0xFA), outline(0x24, 0x5C, 0x98);
    painter.setPen(QPen(outline, 1.6));
    painter.setBrush(feathers);
    painter.drawPolygon(polygon({{648, 152}, {626, 140}, {630, 160}, {646, 162}}));   // tail
    painter.drawEllipse(QRectF(640, 140, 54, 30));                                    // body
    painter.drawEllipse(QPointF(697, 145), 14, 13);                                   // head
    painter.setBrush(belly);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(658, 153, 32, 14));
    painter.setPen(QPen(outline, 1.6));
    painter.setBrush(QColor(0x5A, 0xA6, 0xEA));                                       // raised wing
    QPainterPath wing;
    wing.moveTo(656, 150);
    wing.cubicTo(648, 132, 652, 124, 660, 125);
    wing.cubicTo(670, 128, 680, 138, 682, 150);
    wing.closeSubpath();
    painter.drawPath(wing);
    painter.setBrush(QColor(0xFF, 0xA8, 0x2A));                                       // beak
    painter.drawPolygon(polygon({{709, 141}, {716, 146}, {709, 150}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x28, 0x34));
    painter.drawEllipse(QPointF(700, 142), 2.6, 2.6);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(700.8, 141.2), 0.9, 0.9);
}

void house(QPainter& painter) {
    const QColor line(0x7A, 0x4E, 0x30);
    painter.setPen(QPen(line, 2));
    painter.setBrush(QColor(0xB0, 0x6A, 0x52));
    painter.drawRect(QRectF(258, 266, 24, 50));                                       // chimney
    painter.setBrush(QColor(0xF6, 0xDC, 0xAE));
    painter.drawRect(QRectF(112, 356, 196, 160));                                     // walls
    painter.setBrush(QColor(0xB8, 0x4E, 0x36));
    painter.drawPolygon(polygon({{98, 364}, {210, 254}, {322, 364}}));                // roof
    painter.setBrush(QColor(0xFF, 0xF2, 0xC8));
    painter.drawEllipse(QPointF(210, 322), 15, 15);                                   // attic window
    painter.drawLine(QPointF(195, 322), QPointF(225, 322));
    painter.drawLine(QPointF(210, 307), QPointF(210, 337));

    const auto window = [&](const QRectF& r) {
        painter.setPen(QPen(Qt::white, 5));
        painter.setBrush(QColor(0xA6, 0xD8, 0xF4));
        painter.drawRect(r);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        painter.setPen(QPen(line, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(-3, -3, 3, 3));
    };
    window(QRectF(134, 390, 44, 42));
    window(QRectF(244, 390, 44, 42));
    painter.setPen(QPen(line, 2));
    painter.setBrush(QColor(0x8C, 0x5A, 0x38));
    painter.drawRoundedRect(QRectF(188, 424, 44, 92), 4, 4);                          // door
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2, 0xC4, 0x4A));
    painter.drawEllipse(QPointF(223, 472), 3.5, 3.5);
    painter.setBrush(QColor(0xE8, 0x7A, 0x8A));                                       // flower box
    painter.drawRect(QRectF(130, 434, 52, 8));
    painter.drawRect(QRectF(240, 434, 52, 8));
}

void tree(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x4E, 0x9A, 0x42, 90));
    painter.drawEllipse(QRectF(430, 502, 110, 14));                                   // shadow
    QLinearGradient bark(470, 0, 502, 0);
    bark.setColorAt(0, QColor(0x9A, 0x68, 0x40));
    bark.setColorAt(1, QColor(0x74, 0x4A, 0x2A));
    painter.setBrush(bark);
    painter.drawPolygon(polygon({{472, 340}, {500, 340}, {504, 512}, {468, 512}}));
    painter.drawPolygon(polygon({{486, 400}, {522, 360}, {528, 366}, {494, 410}}));    // branch

    const QPainterPath crown = circles({{485, 270}, {448, 322}, {522, 322}, {485, 340}, {440, 270}, {530, 272}},
                                       {58, 34, 34, 32, 26, 24});
    QRadialGradient leaves(QPointF(462, 248), 140);
    leaves.setColorAt(0, QColor(0x8E, 0xD0, 0x62));
    leaves.setColorAt(1, QColor(0x3E, 0x94, 0x3C));
    painter.setPen(QPen(QColor(0x36, 0x7E, 0x34), 2));
    painter.setBrush(leaves);
    painter.drawPath(crown);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE2, 0x3C, 0x32));
    for (const QPointF& apple : {QPointF(458, 262), QPointF(510, 244), QPointF(492, 310), QPointF(440, 324),
                                 QPointF(530, 318), QPointF(470, 212 + 14)})
        painter.drawEllipse(apple, 6, 6);
}

void car(QPainter& painter) {
    const QColor paint(0xE2, 0x4E, 0x3E), line(0x9A, 0x2E, 0x24);
    painter.setPen(QPen(line, 2));
    painter.setBrush(paint);
    painter.drawPolygon(polygon({{684, 456}, {706, 420}, {796, 420}, {830, 456}}));    // cabin
    painter.drawRoundedRect(QRectF(628, 454, 236, 50), 16, 16);                       // body
    painter.setBrush(QColor(0xB8, 0xE2, 0xF8));
    painter.drawPolygon(polygon({{696, 454}, {712, 428}, {748, 428}, {748, 454}}));
    painter.drawPolygon(polygon({{758, 454}, {758, 428}, {792, 428}, {816, 454}}));
    painter.setPen(QPen(line, 1.5));
    painter.drawLine(QPointF(752, 460), QPointF(752, 500));                           // door gap
    painter.drawLine(QPointF(764, 470), QPointF(776, 470));                           // handle
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xE6, 0x6A));
    painter.drawRoundedRect(QRectF(850, 464, 12, 12), 4, 4);                          // headlight
    painter.setBrush(QColor(0xB8, 0x24, 0x24));
    painter.drawRoundedRect(QRectF(630, 464, 8, 14), 3, 3);                           // tail light

    for (double x : {690.0, 804.0}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x33, 0x36, 0x3C));
        painter.drawEllipse(QPointF(x, 502), 24, 24);
        painter.setBrush(QColor(0xC8, 0xCE, 0xD6));
        painter.drawEllipse(QPointF(x, 502), 10, 10);
    }
}

void flower(QPainter& painter) {
    painter.setPen(QPen(QColor(0x3C, 0x8E, 0x38), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(950, 470), QPointF(950, 554));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x52, 0xA8, 0x44));
    painter.save();
    painter.translate(950, 526);
    painter.rotate(-35);
    painter.drawEllipse(QRectF(0, -7, 30, 14));
    painter.restore();
    painter.save();
    painter.translate(950, 510);
    painter.rotate(215);
    painter.drawEllipse(QRectF(0, -7, 30, 14));
    painter.restore();

    const QPointF c(950, 462);
    painter.setPen(QPen(QColor(0xC2, 0x4E, 0x90), 1.5));
    painter.setBrush(QColor(0xF0, 0x8C, 0xC4));
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3 - std::numbers::pi / 2;
        painter.drawEllipse(c + 18 * QPointF(std::cos(a), std::sin(a)), 14, 14);
    }
    painter.setPen(QPen(QColor(0xE0, 0x9A, 0x1A), 1.5));
    painter.setBrush(QColor(0xFF, 0xD2, 0x3A));
    painter.drawEllipse(c, 12, 12);
}

QImage samplePicture() {
    QImage image = canvas(1024, 625);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    verticalGradient(painter, QRectF(0, 0, 1024, 400), QColor(0x86, 0xC8, 0xF0), QColor(0xD8, 0xF0, 0xFC));
    // Low far hills and the meadow: plain background, kept free of small shapes.
    QPainterPath hills;
    hills.moveTo(0, 390);
    hills.cubicTo(180, 340, 360, 350, 520, 380);
    hills.cubicTo(680, 405, 850, 340, 1024, 370);
    hills.lineTo(1024, 625);
    hills.lineTo(0, 625);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB6, 0xDE, 0x96));
    painter.drawPath(hills);
    QPainterPath meadow;
    meadow.moveTo(0, 420);
    meadow.cubicTo(300, 395, 700, 400, 1024, 415);
    meadow.lineTo(1024, 625);
    meadow.lineTo(0, 625);
    QLinearGradient grass(0, 400, 0, 625);
    grass.setColorAt(0, QColor(0x86, 0xCA, 0x6A));
    grass.setColorAt(1, QColor(0x62, 0xB0, 0x52));
    painter.setBrush(grass);
    painter.drawPath(meadow);

    const struct {
        QRect box;
        void (*draw)(QPainter&);
    } things[] = {
        {QRect(QPoint(820, 30), QPoint(960, 170)), sun},    {QRect(QPoint(330, 50), QPoint(540, 140)), cloud},
        {QRect(QPoint(90, 230), QPoint(330, 520)), house},  {QRect(QPoint(410, 200), QPoint(560, 520)), tree},
        {QRect(QPoint(620, 410), QPoint(870, 530)), car},   {QRect(QPoint(910, 420), QPoint(990, 560)), flower},
        {QRect(QPoint(620, 120), QPoint(720, 180)), bird},
    };
    for (const auto& thing : things) {
        painter.save();
        painter.setClipRect(thing.box);
        thing.draw(painter);
        painter.restore();
    }
    return image;
}

// ---- Output ---------------------------------------------------------------------------

bool save(const QImage& image, const QString& path, int quality = -1) {
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <repository top folder>\n");
        return 2;
    }
    const QDir top(QString::fromLocal8Bit(argv[1]));
    const auto at = [&](const char* name) { return top.filePath(QString::fromUtf8(name)); };
    const int jpeg = 90;

    bool ok = save(entryBackground(), at("assets/entry-background.jpg"), jpeg);
    ok = save(quizBackground(), at("assets/quiz-background.jpg"), jpeg) && ok;
    ok = save(smallIcon(), at("assets/icon-16.png")) && ok;
    for (const IconMeasures& m : {IconMeasures{32, QRect(1, 3, 30, 26), 2, QPoint(19, 16), 7, 11, 2},
                                  IconMeasures{48, QRect(2, 5, 44, 38), 3, QPoint(29, 24), 10, 16, 2}})
        ok = save(icon(m), at("assets/icon-%1.png").arg(m.size)) && ok;
    ok = save(pencilCup(), at("assets/decor-1.png")) && ok;
    ok = save(globe(), at("assets/decor-2.png")) && ok;
    ok = save(samplePicture(), at("sample/мал/1.jpg"), jpeg) && ok;
    return ok ? 0 : 1;
}
