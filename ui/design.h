#pragma once
// What both windows need to turn their designs into Qt widgets: twips, colours, fonts, clock.

#include <QColor>
#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cstdint>

class QTime;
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
// How well two colours read against each other: the ratio of their relative luminances,
// each plus 0.05 (1 for equal colours, 21 for black on white).
double contrast(const QColor& a, const QColor& b);
// The caption colour of a disabled button on a face: the platform's dark grey, darkened
// where the face is too dark for it to read at 3:1.
QColor grayText(const QColor& face);

// A design font. The design's families are not on Debian: each has substitutes that hold
// Cyrillic, and designFont asks for the first one installed directly, keeping the designed
// size, weight and italic; installFonts() registers them all with Qt for any font made from
// a design family by name.
QString fontFamily(const QString& designFamily);
void installFonts();
QFont designFont(const QString& family, double points, int weight = 400, bool italic = false);
// The window's default font where a design sets none.
QFont defaultFont();

// Once per program, before the QApplication: fontconfig reads the system's font configuration
// on a helper thread (several milliseconds of XML) while the application connects to the
// display. initApplication waits for it before the fonts are set up.
void startFontConfiguration();
// Once per program, before the first window: style, fonts, Qt's own texts in Ukrainian.
void initApplication();

// The clock's texts in a locale's formats: time of day with seconds and without the zone,
// and the short date. A system locale that names no language (C, POSIX) gets Ukrainian ones.
class Clock {
public:
    explicit Clock(const QLocale& system);
    QString time(const QTime& time) const;
    QString date(const QDate& date) const;

private:
    QLocale locale_;
    QString timeFormat_;  // worked out once: the clock ticks often
};
// The clock of the system's locale, now.
QString timeText();
QString dateText();

// 16-bit signed arithmetic that reports overflow instead of wrapping.
[[nodiscard]] bool increment(std::int16_t& value);
// A rounded coordinate held in 16 bits: halves go to the even neighbour, and points
// beyond the range saturate at its ends rather than wrap.
std::int16_t roundToInt16(float value);

}  // namespace ui
