#pragma once
// Pictures that the tests make at run time.

#include <QColor>
#include <QImage>
#include <QString>

namespace photo {

// A camera's photo far above Qt's limit on a decoded picture: 12000 × 9000 pixels.
inline bool writeHugePhoto(const QString& path) {
    QImage photo(12000, 9000, QImage::Format_RGB888);
    photo.fill(QColor(40, 120, 200));
    return photo.save(path, "JPEG", 50);
}

}  // namespace photo
