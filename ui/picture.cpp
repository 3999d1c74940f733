#include "picture.h"

#include "bank.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QWidget>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// Why a file cannot be found or opened, told from the file and its folder themselves: Qt
// reports every failure to open as a file not found.
QString absent(const QString& path, int errnum) {
    const QString folder = QFileInfo(path).path();
    struct stat st;
    switch (errnum) {
        case ENOENT:
            if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return QStringLiteral("теки «%1» немає").arg(folder);
            return QStringLiteral("файлу немає");
        case ENOTDIR:
            return QStringLiteral("«%1» — не тека").arg(folder);
        case EACCES:
            return QStringLiteral("немає дозволу його прочитати");
        default:
            return bank::reason(errnum);
    }
}

// Qt decodes a picture into 32-bit pixels and refuses one whose pixels would pass its
// allocation limit. A JPEG it decodes at as little as an eighth each way, other formats whole.
constexpr int BytesPerPixel = 4;
int shrink(const QByteArray& format) { return format == "jpeg" ? 8 : 1; }

bool tooLarge(const QByteArray& format, QSize size) {
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit <= 0 || size.isEmpty()) return false;
    const qint64 s = shrink(format);
    return (size.width() + s - 1) / s * ((size.height() + s - 1) / s) * BytesPerPixel > limit;
}

// The largest picture of the format that loads, in millions of its pixels.
qint64 largestMillions(const QByteArray& format) {
    return qint64(QImageReader::allocationLimit()) * 1024 * 1024 / BytesPerPixel * shrink(format) * shrink(format) / 1000000;
}

}  // namespace

QSize devicePixels(const QWidget& box) { return box.size() * box.devicePixelRatioF(); }

Picture readPicture(const QString& path, QSize pixels) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0) return {{}, absent(path, errno)};
    if (S_ISDIR(st.st_mode)) return {{}, QStringLiteral("на місці файлу — тека")};
    // A FIFO or a device would keep the reader waiting for ever.
    if (!S_ISREG(st.st_mode)) return {{}, QStringLiteral("це не звичайний файл")};
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {{}, absent(path, errno)};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, bank::reason(EIO)};
    }
    QImageReader reader(&file);
    // The JPEG reader then scales while it decodes: a camera's photo fits in memory and well
    // within Qt's limit on a decoded picture.
    reader.setScaledSize(pixels);
    const QSize size = reader.size();
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (!image.isNull()) return {std::move(image), {}};
    if (tooLarge(format, size))
        return {{},
                QStringLiteral("малюнок завеликий (%1 × %2 пікселів), а прочитати можна щонайбільше %3 млн пікселів")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(largestMillions(format))};
    switch (reader.error()) {
        case QImageReader::UnsupportedFormatError:
            return {{}, QStringLiteral("це не малюнок або його формат невідомий")};
        case QImageReader::DeviceError:
            return {{}, bank::reason(EIO)};
        default:
            return {{}, QStringLiteral("малюнок пошкоджений")};
    }
}

}  // namespace ui
