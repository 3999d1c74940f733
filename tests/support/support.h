#pragma once
// Helpers that several test programs share.

#include <QString>

class QWidget;

namespace support {

// Types text as keys, one key event a character; QTest::keyClicks takes Latin-1 letters only.
void type(QWidget* widget, const QString& text);

}  // namespace support
