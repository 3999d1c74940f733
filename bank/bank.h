#pragma once
// The question bank: two files of fixed 128-byte records shared by both programs.
// "1.txt" holds one 16-bit coordinate per record, "2.txt" one length-prefixed text.
// Texts are stored in Windows-1251 whatever the user's locale, so a bank written on
// one machine reads the same on any other.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace bank {

inline constexpr int RecordLength = 128;
inline constexpr int MaxTextBytes = RecordLength - 2;
inline const QString CoordinateFile = QStringLiteral("1.txt");
inline const QString TextFile = QStringLiteral("2.txt");

// Record number of coordinate c (1..4) of question q (from 1).
constexpr int recordNumber(int question, int coordinate) { return 4 * (question - 1) + coordinate; }

// Why an operation failed, for the caller to word a message.
struct Error {
    enum Kind { None, Open, Read, Write, Close, TooLong };
    Kind kind = None;
    QString file;
    QString reason;  // why, in Ukrainian; for TooLong, empty
    int bytes = 0;   // for TooLong, the encoded length of the text
    int errnum = 0;  // the system's error number, when the system gave one
    int written = 0;  // for Write, the bytes of the record that reached the file before it failed
};

// The system's reason for an error number in Ukrainian words, whatever the user's locale,
// for the reasons a user meets; the system's own text for the rest.
QString reason(int errnum);

// The failure in words for the user, in Ukrainian like both windows: what failed, on
// which file, and the system's reason.
QString message(const Error& error);

// What error() gives when nothing failed.
inline const Error NoError{};

// A result that must be looked at: either ok, or an error.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error e) : error_(std::move(e)) {}
    bool ok() const { return !error_ || error_->kind == Error::None; }
    const Error& error() const { return error_ ? *error_ : NoError; }

private:
    std::optional<Error> error_;  // held only on failure, so that success costs nothing
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error e) : status_(std::move(e)) {}
    bool ok() const { return status_.ok(); }
    const T& value() const { return value_; }
    T take() { return std::move(value_); }
    const Error& error() const { return status_.error(); }

private:
    T value_{};
    Status status_;
};

// Windows-1251; a character it cannot hold becomes '?', one byte.
QByteArray encode(const QString& text);
// Whether Windows-1251 has a byte for every character of the text.
bool holds(QStringView text);

class File {
public:
    enum class Access { ReadWrite, Read };

    // Opens (creating it empty when absent, never truncating) the bank file `name`.
    // Read access also opens a bank the user may not write. Anything but a regular file
    // (a FIFO, a device, a socket, a folder) is refused without waiting on it.
    static Result<File> open(const QString& name, Access access = Access::ReadWrite);

    File(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();  // closes silently if close() was not called

    Status writeCoordinate(int record, std::int16_t value);
    Status writeText(int record, const QString& text);  // TooLong and nothing written above 126 bytes
    Result<std::int16_t> readCoordinate(int record);    // 0 wholly past the end
    Result<QString> readText(int record);               // empty wholly past the end
    Status close();

    File() = default;  // for Result<File>; not open

private:
    File(int fd, QString name) : fd_(fd), name_(std::move(name)) {}
    Status writeRecord(int record, const char* data, int size);
    Result<int> readRecord(int record, char* buffer);
    Error systemError(Error::Kind kind, int errnum) const;

    int fd_ = -1;
    QString name_;
};

}  // namespace bank
