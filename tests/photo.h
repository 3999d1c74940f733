#pragma once
// Pictures that the tests make at run time.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

namespace photo {

// A camera's photo far above Qt's limit on a decoded picture: 12000 × 9000 pixels.
inline bool writeHugePhoto(const QString& path) {
    QImage photo(12000, 9000, QImage::Format_RGB888);
    photo.fill(QColor(40, 120, 200));
    return photo.save(path, "JPEG", 50);
}

// A grey JPEG of any size, made without holding its pixels: one Huffman code of one bit for
// a block's DC difference of 0 and one for its end, so that every block is two bits of 0 and
// 60000 × 60000 pixels take 14 MB.
inline bool writeGreyJpeg(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray head;
    const auto marker = [&head](char kind, int length) {
        head.append('\xFF').append(kind).append(char(length >> 8)).append(char(length & 0xFF));
    };
    head.append("\xFF\xD8", 2);  // start of image
    marker('\xDB', 67);          // quantisation table 0: all 1
    head.append('\0').append(QByteArray(64, '\1'));
    marker('\xC0', 11);  // baseline frame: 8 bits, one component
    head.append('\x08').append(char(height >> 8)).append(char(height & 0xFF)).append(char(width >> 8)).append(char(width & 0xFF));
    head.append("\x01\x01\x11\x00", 4);
    for (char table : {'\x00', '\x10'}) {  // DC and AC table 0: symbol 0 coded as "0"
        marker('\xC4', 20);
        head.append(table).append('\x01').append(QByteArray(15, '\0')).append('\0');
    }
    marker('\xDA', 8);  // the scan of component 1, tables 0
    head.append("\x01\x01\x00\x00\x3F\x00", 6);
    file.write(head);
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    const QByteArray zeros(1 << 20, '\0');
    for (qint64 left = (2 * blocks + 7) / 8; left > 0; left -= zeros.size())
        file.write(zeros.constData(), qMin<qint64>(left, zeros.size()));
    file.write("\xFF\xD9", 2);  // end of image
    return file.error() == QFile::NoError;
}

// A grey PNG.
inline bool writeGreyPng(const QString& path, int width, int height) {
    QImage picture(width, height, QImage::Format_Grayscale8);
    picture.fill(128);
    return picture.save(path, "PNG", 100);  // uncompressed: the quickest to write
}

}  // namespace photo
