#include "records/file_keeping.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quib {

namespace {

FileReason systemReason(int err) {
    return {FileReason::Cause::System, err, 0, {}};
}

bool existsOrLink(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Renames `from` to `to` unless `to` already exists; returns 0 or the errno.
int renameNoReplace(const QString& fromPath, const QString& toPath) {
    const QByteArray from = QFile::encodeName(fromPath);
    const QByteArray to = QFile::encodeName(toPath);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
#endif
    // Without the flag a hard link is the atomic test: it fails when the name is taken.
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) == 0) return 0;
        const int err = errno;
        ::unlink(to.constData());
        return err;
    }
    if (errno != EPERM) return errno;
    // A directory cannot be linked; check the name first and accept the small race.
    if (existsOrLink(toPath)) return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        bytes.remove_prefix(std::size_t(n));
    }
    return 0;
}

struct Aside {
    enum { Done, Gone, Failed } outcome;
    std::string backup; // when Done
    FileReason why;     // when Failed
};

// Whether the chain of symbolic links that starts at `path` comes back to `path` itself.
// Renamed, such a link would lead to the file a write puts under its old name.
bool leadsBackToItself(const QString& path) {
    struct stat self, st;
    if (::lstat(QFile::encodeName(path).constData(), &self) != 0 || !S_ISLNK(self.st_mode))
        return false;
    QString current = path;
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(current);
        if (!info.isSymLink()) return false;
        current = info.symLinkTarget();
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0) return false;
        if (st.st_dev == self.st_dev && st.st_ino == self.st_ino) return true;
    }
    return false;
}

// Keeps the link at `path`, which leads back to itself, as a regular file under `backup`
// that holds where the link led; then removes the link. Returns 0 or the errno.
int keepLinkAsFile(const QString& path, const QString& backup) {
    const QByteArray link = QFile::encodeName(path);
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), target.size());
    if (length < 0) return errno;
    target.resize(std::size_t(length));
    const QByteArray name = QFile::encodeName(backup);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int err = writeAll(fd, target);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    ::close(fd);
    if (err == 0 && ::unlink(link.constData()) != 0) err = errno;
    if (err != 0) ::unlink(name.constData());
    return err;
}

// Moves the file at `path` to the first free backup name; never replaces an earlier backup.
// A link that leads back to itself is kept as a file that holds where it led.
Aside keepAside(const QString& path) {
    const bool asFile = leadsBackToItself(path);
    for (int n = 0; n < kMaxBackups; ++n) {
        const QString backup = path + ".bak" + (n == 0 ? QString() : QString::number(n));
        const int err = asFile ? keepLinkAsFile(path, backup) : renameNoReplace(path, backup);
        if (err == 0) return {Aside::Done, backup.toStdString(), {}};
        if (err == ENOENT && !existsOrLink(path)) return {Aside::Gone, {}, {}};
        if (err != EEXIST) {
            return {
                Aside::Failed, {}, {FileReason::Cause::NotRenamed, err, 0, backup.toStdString()}};
        }
    }
    return {Aside::Failed, {}, {FileReason::Cause::BackupsTaken, 0, 0, {}}};
}

// Reads at most maxBytes + 1 bytes; `complete` tells whether that was the whole file.
bool readStart(const QFileInfo& info, long long maxBytes, std::string& bytes, bool& complete,
               FileReason& why) {
    if (info.isSymLink() && !info.exists()) {
        // A link that leads round to itself, directly or through others, never reaches a file.
        struct stat st;
        const bool loops =
            ::stat(QFile::encodeName(info.filePath()).constData(), &st) != 0 && errno == ELOOP;
        why = {loops ? FileReason::Cause::LinkLoops : FileReason::Cause::LinkLeadsNowhere, 0, 0,
               info.symLinkTarget().toStdString()};
        return false;
    }
    if (info.isDir()) {
        why = {FileReason::Cause::Directory, 0, 0, {}};
        return false;
    }
    if (!info.isFile()) { // a pipe or a device could block or never end
        why = {FileReason::Cause::NotRegular, 0, 0, {}};
        return false;
    }
    // The system's own error numbers, so that the reason can be told in the person's language.
    const int fd =
        ::open(QFile::encodeName(info.filePath()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = {FileReason::Cause::System, errno, 0, {}};
        return false;
    }
    bytes.assign(std::size_t(maxBytes) + 1, '\0');
    qint64 got = 0;
    while (got < qint64(bytes.size())) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - std::size_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = {FileReason::Cause::System, errno, 0, {}};
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        got += n;
    }
    ::close(fd);
    complete = got <= maxBytes;
    bytes.resize(std::size_t(std::min<qint64>(got, maxBytes)));
    return true;
}

// --- writing: the new content takes the file's name in one step -----------------------------

// While a write is under way its new file has a name of its own beside the file it replaces:
// that file's name, this infix and six letters or digits. A game killed in between leaves it.
constexpr std::string_view kSavingInfix = ".saving-";
constexpr int kSavingRandom = 6;

bool isLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

QByteArray savingName(const QByteArray& target) {
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = target + QByteArray(kSavingInfix.data(), kSavingInfix.size());
    for (int i = 0; i < kSavingRandom; ++i)
        name += kChars[QRandomGenerator::global()->bounded(int(kChars.size()))];
    return name;
}

bool isSavingName(std::string_view name, std::string_view target) {
    return name.size() == target.size() + kSavingInfix.size() + kSavingRandom &&
           name.starts_with(target) &&
           name.substr(target.size(), kSavingInfix.size()) == kSavingInfix &&
           std::all_of(name.end() - kSavingRandom, name.end(), isLetterOrDigit);
}

// The file a write replaces: the file itself, or where its chain of symbolic links
// ends (the link stays a link and its target gets the new content). Returns 0 or the errno.
int writeTarget(const QString& path, QByteArray& target) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(current);
        if (!info.isSymLink()) {
            target = QFile::encodeName(current);
            return 0;
        }
        current = info.symLinkTarget();
    }
    return ELOOP;
}

QByteArray directoryOf(const QByteArray& absolutePath) {
    return absolutePath.left(std::max<qsizetype>(absolutePath.lastIndexOf('/'), 1));
}

// The new file of a write: closed when the write ends, and its temporary name removed unless
// the rename took it.
struct NewFile {
    int fd = -1;
    QByteArray name;
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!name.isEmpty()) ::unlink(name.constData());
        if (fd >= 0) ::close(fd);
    }
};

struct WriteFailure {
    enum Step { Create, Write, Name, Rename } step;
    int err;
};

// Writes `bytes` to a new file beside `target`, makes them durable and renames the new file
// over `target`. An `unnamed` new file gets its temporary name only after its content is
// durable, so that a game killed before then leaves nothing behind. The new file is locked
// from its creation until the rename: a starting game leaves a locked leftover alone. (A named
// new file is unlocked for the instant between its creation and the lock; should a starting
// game remove it then, the rename fails and this write reports that it did not save.)
std::optional<WriteFailure> replaceWith(const QByteArray& target, std::string_view bytes,
                                        const struct stat* old, bool unnamed) {
    NewFile file;
    if (unnamed) {
        file.fd = ::open(directoryOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    }
    for (int attempt = 0; !unnamed && file.fd < 0; ++attempt) {
        const QByteArray name = savingName(target);
        file.fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd >= 0) file.name = name;
        if (file.fd < 0 && (errno != EEXIST || attempt == 100)) break;
    }
    if (file.fd < 0) return WriteFailure{WriteFailure::Create, errno};
    ::flock(file.fd, LOCK_EX);
    // The new content keeps the permissions the player gave the file.
    if (old && ::fchmod(file.fd, old->st_mode & 0777) != 0)
        return WriteFailure{WriteFailure::Create, errno};

    if (const int err = writeAll(file.fd, bytes)) return WriteFailure{WriteFailure::Write, err};
    if (::fdatasync(file.fd) != 0) return WriteFailure{WriteFailure::Write, errno};

    if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd);
        for (int attempt = 0; file.name.isEmpty(); ++attempt) {
            const QByteArray name = savingName(target);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0) {
                file.name = name;
            } else if (errno != EEXIST || attempt == 100) {
                return WriteFailure{WriteFailure::Name, errno};
            }
        }
    }
    if (::rename(file.name.constData(), target.constData()) != 0)
        return WriteFailure{WriteFailure::Rename, errno};
    file.name.clear(); // it is the file's name now
    return std::nullopt;
}

// Makes the rename itself durable. A failure here is not reported: the rename has happened
// and the file holds the new content, so "not saved, the file keeps its earlier content"
// would be untrue; at worst a power loss brings back the earlier content, whole, and the
// next save syncs again. Some file systems cannot sync a directory (EINVAL), and a directory
// without read permission cannot be opened for it, while the save itself went through.
void syncDirectory(const QByteArray& dir) {
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Replaces the content of `target` by `bytes` in one step. Returns nothing, or why the file
// was not replaced: it then keeps its earlier content and nothing is left beside it.
std::optional<FileReason> replaceFile(const QByteArray& target, std::string_view bytes) {
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    // A file the player made read-only is not replaced, though its directory would allow it.
    if (exists && ::access(target.constData(), W_OK) != 0) return systemReason(errno);
    const struct stat* keep = exists && S_ISREG(old.st_mode) ? &old : nullptr;

    auto failure = replaceWith(target, bytes, keep, true);
    // Without unnamed files on this file system (or without /proc to name one), a named one.
    if (failure && ((failure->step == WriteFailure::Create &&
                     (failure->err == EOPNOTSUPP || failure->err == EISDIR)) ||
                    (failure->step == WriteFailure::Name && failure->err == ENOENT))) {
        failure = replaceWith(target, bytes, keep, false);
    }
    if (failure) return systemReason(failure->err);
    syncDirectory(directoryOf(target));
    return std::nullopt;
}

// A leftover of a killed write is removed only when it is ours for certain: a regular file
// with no other name, named exactly as a write names its new file, holding what a write
// writes or the start of it (`written`, within `maxBytes`), and not locked. A game writing the
// same file right now holds the lock until its rename, so its new file is never taken for a
// leftover.
void removeIfLeftover(int dir, const char* name, std::size_t maxBytes,
                      bool (*written)(std::string_view bytes)) {
    struct stat st;
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return;
    const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    std::string bytes(maxBytes + 1, '\0');
    struct stat opened, now;
    const bool ours = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                      opened.st_nlink == 1 && opened.st_size <= off_t(maxBytes) &&
                      ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                      ::read(fd, bytes.data(), bytes.size()) == opened.st_size &&
                      written(std::string_view(bytes.data(), std::size_t(opened.st_size))) &&
                      ::fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                      now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
    if (ours) ::unlinkat(dir, name, 0);
    ::close(fd);
}

} // namespace

KeptAside keepFileAside(const std::string& path) {
    const Aside aside = keepAside(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    return {aside.outcome == Aside::Done, aside.outcome == Aside::Gone, aside.backup, aside.why};
}

bool readFileStart(const std::string& path, long long maxBytes, std::string& bytes, bool& complete,
                   FileReason& why) {
    return readStart(QFileInfo(QString::fromStdString(path)), maxBytes, bytes, complete, why);
}

std::optional<FileReason> replaceFileContent(const std::string& path, std::string_view bytes) {
    QByteArray target;
    if (const int err = writeTarget(QString::fromStdString(path), target)) return systemReason(err);
    return replaceFile(target, bytes);
}

void removeWriteLeftovers(const std::string& path, std::size_t maxBytes,
                          bool (*written)(std::string_view bytes)) {
    QByteArray target;
    if (writeTarget(QString::fromStdString(path), target) != 0) return;
    const QByteArray dirPath = directoryOf(target);
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (isSavingName(entry->d_name, std::string_view(base.constData(), base.size())))
            names.emplace_back(entry->d_name);
    }
    for (const std::string& name : names)
        removeIfLeftover(::dirfd(dir), name.c_str(), maxBytes, written);
    ::closedir(dir);
}

std::optional<FileReason> whyNotWritable(const std::string& path) {
    QByteArray target;
    if (const int err = writeTarget(QString::fromStdString(path), target)) return systemReason(err);
    if (::access(target.constData(), W_OK) != 0 && errno != ENOENT)
        return FileReason{FileReason::Cause::ReadOnly, errno, 0, {}};
    const QByteArray dir = directoryOf(target);
    if (::access(dir.constData(), W_OK | X_OK) != 0)
        return FileReason{FileReason::Cause::FolderRefuses, errno, 0, dir.toStdString()};
    return std::nullopt;
}

} // namespace quib
