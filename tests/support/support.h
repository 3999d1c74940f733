#pragma once
// Helpers that several test programs share.

#include <QByteArray>
#include <QColor>
#include <QString>

class QWidget;

namespace support {

// All the bytes of a file; none when it cannot be read.
QByteArray fileBytes(const QString& name);
// Makes the file hold exactly these bytes.
[[nodiscard]] bool writeFile(const QString& name, const QByteArray& bytes);

// Whether each of the two colours' red, green and blue lies within `tolerance` of the other's.
bool near(const QColor& a, const QColor& b, int tolerance);

// Types text as keys, one key event a character (one beyond the BMP is one key too, as a
// keyboard sends it); QTest::keyClicks takes Latin-1 letters only.
void type(QWidget* widget, const QString& text);

}  // namespace support
