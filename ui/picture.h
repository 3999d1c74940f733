#pragma once
// The quiz picture as both windows read it: at the size its box shows it, so that a camera's
// photo decodes in little memory, and with the true reason when it cannot be read.

#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

namespace ui {

// The quiz picture of both windows, relative to the working directory: "мал/", the digit 1
// and ".jpg" joined, whatever the question.
inline QString quizPicturePath() { return QStringLiteral("мал/") + QString::number(1) + QStringLiteral(".jpg"); }

struct Picture {
    QImage image;     // null when the picture cannot be read
    QString problem;  // then why, in Ukrainian words for the user
};

// Reads the picture file `path` scaled to `pixels`. Safe on any thread.
Picture readPicture(const QString& path, QSize pixels);
// The same scaled to the pixels of `box` (device pixels, so that it stays sharp on a
// high-density screen).
QSize devicePixels(const QWidget& box);
inline Picture readPicture(const QString& path, const QWidget& box) { return readPicture(path, devicePixels(box)); }

}  // namespace ui
