#include "bank.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace bank {

namespace {

constexpr char CodePage[] = "windows-1251";

off_t offsetOf(int record) { return off_t(record - 1) * RecordLength; }

// Both programs open the two bank files for every record: their encoded names are made once.
QByteArray pathOf(const QString& name) {
    static const QByteArray coordinates = QFile::encodeName(CoordinateFile), texts = QFile::encodeName(TextFile);
    if (name == CoordinateFile) return coordinates;
    if (name == TextFile) return texts;
    return QFile::encodeName(name);
}

QString decoded(QByteArrayView bytes) {
    static QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

// The characters the code page holds, learnt from its own decoder: each of its 256 bytes
// stands for one character of the Basic Multilingual Plane, and each encodes back to it.
bool held(char16_t c) {
    static const std::bitset<0x10000> all = [] {
        QByteArray bytes(256, '\0');
        for (int b = 0; b < 256; ++b) bytes[b] = char(b);
        std::bitset<0x10000> chars;
        for (QChar ch : decoded(bytes)) chars.set(ch.unicode());
        return chars;
    }();
    return all[c];
}

// Each character (a surrogate pair is one) that the code page lacks becomes one '?'.
QString heldOnly(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        out += held(c.unicode()) ? c : QChar(u'?');
    }
    return out;
}

// What stands in the place of a bank file that is no regular file.
QString notRegular(mode_t mode) {
    if (S_ISDIR(mode)) return reason(EISDIR);
    if (S_ISFIFO(mode)) return QStringLiteral("це канал (FIFO), а не звичайний файл");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("це пристрій, а не звичайний файл");
    if (S_ISSOCK(mode)) return QStringLiteral("це сокет, а не звичайний файл");
    return QStringLiteral("це не звичайний файл");
}

}  // namespace

QString reason(int errnum) {
    switch (errnum) {
        case ENOENT:
            return QStringLiteral("немає такого файлу або теки");
        case EACCES:
            return QStringLiteral("немає дозволу на доступ");
        case EPERM:
            return QStringLiteral("дію не дозволено");
        case EISDIR:
            return QStringLiteral("це тека, а не файл");
        case ENOTDIR:
            return QStringLiteral("частина шляху — не тека");
        case ENOSPC:
            return QStringLiteral("на диску не лишилося місця");
        case EDQUOT:
            return QStringLiteral("вичерпано дозволене вам місце на диску");
        case EROFS:
            return QStringLiteral("диск доступний лише для читання");
        case EFBIG:
            return QStringLiteral("файл досяг найбільшого дозволеного розміру");
        case ELOOP:
            return QStringLiteral("забагато символьних посилань, можливо, посилання по колу");
        case EIO:
            return QStringLiteral("збій читання чи запису на диску");
        case EMFILE:
            return QStringLiteral("програма відкрила забагато файлів");
        case ENFILE:
            return QStringLiteral("у системі відкрито забагато файлів");
        case ETXTBSY:
            return QStringLiteral("файл зайнятий іншою програмою");
        default:
            return QString::fromLocal8Bit(std::strerror(errnum));
    }
}

QString message(const Error& error) {
    switch (error.kind) {
        case Error::None:
            return {};
        case Error::Open:
            return QStringLiteral("Не вдалося відкрити файл «%1»: %2").arg(error.file, error.reason);
        case Error::Read:
            return QStringLiteral("Не вдалося прочитати файл «%1»: %2").arg(error.file, error.reason);
        case Error::Write:
            return QStringLiteral("Не вдалося записати у файл «%1»: %2").arg(error.file, error.reason);
        case Error::Close:
            return QStringLiteral("Не вдалося закрити файл «%1»: %2").arg(error.file, error.reason);
        case Error::TooLong:
            return QStringLiteral("Текст завдовгий для файлу «%1»: %2 байтів, а вміщується не більше %3")
                .arg(error.file)
                .arg(error.bytes)
                .arg(MaxTextBytes);
    }
    return {};
}

QByteArray encode(const QString& text) {
    // Stateless, so that nothing of one text is held over into the next.
    constexpr auto flags = QStringConverter::Flag::Stateless;
    static std::optional<QStringEncoder> encoder{std::in_place, CodePage, flags};
    QByteArray bytes = (*encoder)(text);
    if (!encoder->hasError()) return bytes;
    // The converter put a substitute byte of its own for what the code page lacks, and its
    // error flag, once raised, never clears: a new one takes over (built in place, since one
    // moved into another's place no longer reports errors) and encodes the text again with
    // those characters already made '?'.
    encoder.emplace(CodePage, flags);
    return (*encoder)(heldOnly(text));
}

bool holds(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return held(c.unicode()); });
}

// Opened without waiting, since a FIFO or a device in the bank's place would block open()
// or every read after it; only a regular file is taken. O_NONBLOCK changes nothing for a
// regular file's reads and writes, so it is left set: one system call less per record.
Result<File> File::open(const QString& name, Access access) {
    const QByteArray path = pathOf(name);
    const int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    File file(::open(path.constData(), flags, 0666), name);
    if (file.fd_ < 0) {
        const int errnum = errno;
        struct stat st;  // a socket cannot be opened at all: say what it is
        if (errnum == ENXIO && ::stat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return Error{Error::Open, name, notRegular(st.st_mode)};
        return file.systemError(Error::Open, errnum);
    }
    struct stat st;
    if (::fstat(file.fd_, &st) != 0) return file.systemError(Error::Open, errno);
    if (!S_ISREG(st.st_mode)) return Error{Error::Open, name, notRegular(st.st_mode)};
    return file;
}

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)), name_(std::move(other.name_)) {}

File::~File() {
    if (fd_ >= 0) ::close(fd_);
}

Error File::systemError(Error::Kind kind, int errnum) const { return Error{kind, name_, reason(errnum), 0, errnum}; }

Status File::writeRecord(int record, const char* data, int size) {
    char buffer[RecordLength] = {};  // zero filler
    std::memcpy(buffer, data, size);
    const off_t at = offsetOf(record);
    for (ssize_t done = 0; done < RecordLength;) {
        const ssize_t n = ::pwrite(fd_, buffer + done, RecordLength - done, at + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A file-size limit or a full disk may let in the first part of the record.
            Error error = systemError(Error::Write, n < 0 ? errno : ENOSPC);
            error.written = int(done);
            return error;
        }
        done += n;
    }
    return {};
}

// Reads what the file holds of the record, the missing tail left zero; gives the bytes read.
Result<int> File::readRecord(int record, char* buffer) {
    std::memset(buffer, 0, RecordLength);
    const off_t at = offsetOf(record);
    ssize_t done = 0;
    while (done < RecordLength) {
        const ssize_t n = ::pread(fd_, buffer + done, RecordLength - done, at + done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemError(Error::Read, errno);
        if (n == 0) break;
        done += n;
    }
    return int(done);
}

Status File::writeCoordinate(int record, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    const char bytes[2] = {char(u & 0xFF), char(u >> 8)};
    return writeRecord(record, bytes, 2);
}

Status File::writeText(int record, const QString& text) {
    const QByteArray bytes = encode(text);
    if (bytes.size() > MaxTextBytes) return Error{Error::TooLong, name_, {}, int(bytes.size())};
    char data[RecordLength];
    data[0] = char(bytes.size() & 0xFF);
    data[1] = char(bytes.size() >> 8);
    std::memcpy(data + 2, bytes.constData(), bytes.size());
    return writeRecord(record, data, int(bytes.size()) + 2);
}

Result<std::int16_t> File::readCoordinate(int record) {
    char buffer[RecordLength];
    auto got = readRecord(record, buffer);
    if (!got.ok()) return got.error();
    return std::int16_t(std::uint16_t(std::uint8_t(buffer[0]) | std::uint8_t(buffer[1]) << 8));
}

// A record the file holds only in part reads as if its missing bytes were zero, and a text
// is never taken from outside its own record: a length above 126, or one running past the
// end of the file, is cut to the bytes that are really there.
Result<QString> File::readText(int record) {
    char buffer[RecordLength];
    auto got = readRecord(record, buffer);
    if (!got.ok()) return got.error();
    const int length = std::uint8_t(buffer[0]) | std::uint8_t(buffer[1]) << 8;
    const int present = std::max(0, got.value() - 2);
    return decoded(QByteArrayView(buffer + 2, std::min(std::min(length, MaxTextBytes), present)));
}

Status File::close() {
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0) return systemError(Error::Close, errno);
    return {};
}

}  // namespace bank
