#pragma once
// Helpers that several test programs share.

#include <QByteArray>
#include <QString>

class QWidget;

namespace support {

// All the bytes of a file; none when it cannot be read.
QByteArray fileBytes(const QString& name);

// Types text as keys, one key event a character; QTest::keyClicks takes Latin-1 letters only.
void type(QWidget* widget, const QString& text);

}  // namespace support
