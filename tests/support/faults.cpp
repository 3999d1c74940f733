/*
 * Puts one chosen fault on a named file, its folder or its place, and reports whether the steps
 * worked. The steps of a case are chained with &&, so a failed removal stops the replacement from
 * being made. Cases that make a new kind of entry clear the name first, since mkdir, mkfifo, link
 * and bind refuse a name already in use.
 */
#include "faults.h"

#include "support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace faults {

namespace {

const QByteArray Words = "Words, not what the program looks for here.\n";

// isDir follows links, so without the isSymLink test a link to a folder would cost that folder its
// contents. exists follows them too, so a dangling link needs its own test to reach QFile::remove.
// A name with nothing there counts as removed.
bool remove(const QString& name) {
    const QFileInfo info(name);
    if (info.isDir() && !info.isSymLink()) return QDir(name).removeRecursively();
    return (!info.exists() && !info.isSymLink()) || QFile::remove(name);
}

bool existsOrMade(const QString& name) { return QFileInfo::exists(name) || support::writeFile(name, Words); }

bool makeSocket(const QByteArray& path) {
    sockaddr_un address{};
    // Leaves room for the closing zero, which the zeroed address supplies: in Linux's 108 bytes of
    // sun_path a path of 107 fits, one of 108 is refused.
    if (size_t(path.size()) >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);  // the socket's name stays in the folder
    return bound;
}

}  // namespace

bool breakFile(Broken how, const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    const QString folder = QFileInfo(name).path();
    switch (how) {
        case Broken::Absent:
            return remove(name);
        case Broken::Folder:
            return remove(name) && QDir().mkdir(name);
        case Broken::ParentIsFile:
            return remove(folder) && support::writeFile(folder, Words);
        case Broken::FolderLocked:
            return (QFileInfo(folder).isDir() || QDir().mkdir(folder)) &&
                   QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        case Broken::NotWritable:
            return existsOrMade(name) && QFile::setPermissions(name, QFile::ReadOwner);
        case Broken::NotReadable:
            return existsOrMade(name) && QFile::setPermissions(name, {});
        case Broken::Fifo:
            return remove(name) && ::mkfifo(path.constData(), 0600) == 0;
        case Broken::Device:  // reads give zeros, writes fail: nothing a program could mistake for a file
            return remove(name) && QFile::link(QStringLiteral("/dev/full"), name);
        case Broken::Socket:
            return remove(name) && makeSocket(path);
        case Broken::LinkLoop:
            return remove(name) && QFile::link(name, name);
        case Broken::ReadFails:  // its first bytes are no memory of the process
            return remove(name) && QFile::link(QStringLiteral("/proc/self/mem"), name);
        case Broken::RunningProgram:
            return remove(name) && QFile::link(QCoreApplication::applicationFilePath(), name);
        case Broken::Text:
            return support::writeFile(name, Words);
        case Broken::CutShort:
            // A missing file or one of 300 bytes or fewer gives false, as resize would cut nothing
            // from it; one of 301 loses its last byte.
            return QFileInfo(name).size() > 300 && QFile::resize(name, 300);
        case Broken::Empty:
            return support::writeFile(name, {});
    }
    return false;
}

}  // namespace faults
