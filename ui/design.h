#pragma once
// What both windows need to turn their designs into Qt widgets: twips, colours, fonts, clock.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>

class QWidget;

namespace ui {

// Designs measure in twips; 15 twips are one logical pixel.
inline constexpr int TwipsPerPixel = 15;
constexpr double toPixels(double twips) { return twips / TwipsPerPixel; }
constexpr double toTwips(double pixels) { return pixels * TwipsPerPixel; }
QPointF pixelPoint(double xTwips, double yTwips);
QRect pixelRect(double left, double top, double width, double height);
// Places a widget by its design rectangle in twips.
void place(QWidget* widget, double left, double top, double width, double height);

// A design colour: 0x00BBGGRR, or 0x80000000 plus the index of a system colour,
// which comes from the application's palette.
QColor color(std::uint32_t value);

// A design font. The design's families are not on Debian: each has substitutes that hold
// Cyrillic, and designFont asks for the first one installed directly, keeping the designed
// size, weight and italic; installFonts() registers them all with Qt for any font made from
// a design family by name.
QString fontFamily(const QString& designFamily);
void installFonts();
QFont designFont(const QString& family, double points, int weight = 400, bool italic = false);
// The window's default font where a design sets none.
QFont defaultFont();

// Once per program, before the first window: style, fonts.
void initApplication();

// The clock, in the system's formats: time of day (with seconds, without zone), short date.
QString timeText();
QString dateText();

// 16-bit signed arithmetic that reports overflow instead of wrapping.
[[nodiscard]] bool increment(std::int16_t& value);
// A rounded coordinate held in 16 bits: halves go to the even neighbour, and points
// beyond the range saturate at its ends rather than wrap.
std::int16_t roundToInt16(float value);

}  // namespace ui
