#pragma once
// Faults that the tests make at run time, on the spot.

#include <QMetaType>
#include <QString>

#include <csignal>

#include <sys/resource.h>

namespace faults {

// A limit on the size of any file this process writes, for its lifetime: a write beyond it
// fails with EFBIG. SIGXFSZ is ignored meanwhile, as the teacher's program ignores it, so
// that the process goes on.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
    bool ok_ = false;
};

// Ways to break a file where a program looks for it. Each takes away what stood there first
// (a folder with all it holds, a link without what it points to), unless it works on the file
// itself or on its folder.
enum class Broken {
    Absent,          // nothing there
    Folder,          // an empty folder in its place
    ParentIsFile,    // its folder is a plain file
    FolderLocked,    // its folder (made if there is none) may be read and entered, not written
    NotWritable,     // the file (made, holding a line of text, if there is none) may be read, not written
    NotReadable,     // the same, but it may not even be read
    Fifo,            // a named pipe
    Device,          // a link to a device
    Socket,          // the name of a Unix socket
    LinkLoop,        // a link to itself: opening it meets too many links
    ReadFails,       // opens, but reading its first bytes fails: a link to /proc/self/mem
    RunningProgram,  // a link to this test's own program, which the system lets no one write
    Text,            // a line of text in place of what it held
    CutShort,        // the file cut to its first 300 bytes
    Empty,           // the file emptied
};

[[nodiscard]] bool breakFile(Broken how, const QString& name);

}  // namespace faults

Q_DECLARE_METATYPE(faults::Broken)
