#include "records/results_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quib {

namespace {

std::string lineText(int line, const char* what) {
    return "line " + std::to_string(line) + ": " + what;
}

std::string_view trimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// One value: an optional '-' and decimal digits that fit `Int`.
template <typename Int>
bool readValue(std::string_view text, int line, Int& out, std::string& why) {
    std::string_view digits = text;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    const bool onlyDigits =
        !digits.empty() &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!onlyDigits) {
        why = lineText(line, "not a whole number");
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc::result_out_of_range) {
        why = lineText(line, "number out of range");
        return false;
    }
    if (ec != std::errc{} || end != text.data() + text.size()) {
        why = lineText(line, "not a whole number");
        return false;
    }
    return true;
}

// `complete` is false when `bytes` is only the start of a longer file: a line that runs
// into the end of the bytes is then cut off, not finished.
std::optional<Results> parse(std::string_view bytes, bool complete, std::string* why) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const bool empty = bytes.empty();

    // Reads the next line into `value`; lines are taken in order, so the reason names the
    // first line that is wrong.
    int line = 0;
    std::string reason;
    auto take = [&](auto& value) {
        ++line;
        if (bytes.empty()) {
            reason = lineText(line, complete ? "missing" : "too far into the file");
            return false;
        }
        std::string_view text = bytes;
        const std::size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            if (!complete) {
                reason = lineText(line, "too long");
                return false;
            }
            bytes = {};
        } else {
            text = bytes.substr(0, end);
            std::size_t next = end + 1;
            if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
            bytes.remove_prefix(next);
        }
        text = trimBlanks(text);
        if (text.empty()) {
            reason = lineText(line, "empty");
            return false;
        }
        return readValue(text, line, value, reason);
    };

    Results e;
    if (take(e.gewonnen) && take(e.verloren) && take(e.gesamt) && take(e.einsatz) &&
        take(e.kredit) && take(e.punkte)) {
        return e;
    }
    if (why) *why = empty ? std::string("the file is empty") : reason;
    return std::nullopt;
}

std::string systemText(int err) {
    return std::generic_category().message(err);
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

struct Aside {
    enum { Done, Gone, Failed } outcome;
    std::string backup; // when Done
    std::string why;    // when Failed
};

// Moves the file at `path` to the first free backup name; never replaces an earlier backup.
Aside keepAside(const QString& path) {
    for (int n = 0; n < ResultsFile::kMaxBackups; ++n) {
        const QString backup = path + ".bak" + (n == 0 ? QString() : QString::number(n));
        const int err = renameNoReplace(path, backup);
        if (err == 0) return {Aside::Done, backup.toStdString(), {}};
        if (err == ENOENT && !existsOrLink(path)) return {Aside::Gone, {}, {}};
        if (err != EEXIST) {
            return {Aside::Failed,
                    {},
                    "it could not be renamed to " + backup.toStdString() + ": " + systemText(err)};
        }
    }
    return {Aside::Failed,
            {},
            "it could not be renamed: the names .bak to .bak" +
                std::to_string(ResultsFile::kMaxBackups - 1) + " are all taken"};
}

// Reads at most kMaxBytes + 1 bytes; `complete` tells whether that was the whole file.
bool readStart(const QFileInfo& info, std::string& bytes, bool& complete, std::string& why) {
    if (info.isSymLink() && !info.exists()) {
        why = "it is a symbolic link to " + info.symLinkTarget().toStdString() +
              ", which cannot be found";
        return false;
    }
    if (info.isDir()) {
        why = "it is a directory";
        return false;
    }
    if (!info.isFile()) { // a pipe or a device could block or never end
        why = "it is not a regular file";
        return false;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString().toStdString();
        return false;
    }
    bytes.assign(ResultsFile::kMaxBytes + 1, '\0');
    qint64 got = 0;
    while (got < qint64(bytes.size())) {
        const qint64 n = file.read(bytes.data() + got, qint64(bytes.size()) - got);
        if (n < 0) {
            why = file.errorString().toStdString();
            return false;
        }
        if (n == 0) break;
        got += n;
    }
    complete = got <= ResultsFile::kMaxBytes;
    bytes.resize(std::min<qint64>(got, ResultsFile::kMaxBytes));
    return true;
}

} // namespace

std::optional<Results> parseResults(std::string_view bytes, std::string* why) {
    return parse(bytes, true, why);
}

std::string formatResults(const Results& e) {
    std::string out;
    auto line = [&out](auto value) { out += std::to_string(value) + "\r\n"; };
    line(e.gewonnen);
    line(e.verloren);
    line(e.gesamt);
    line(e.einsatz);
    line(e.kredit);
    line(e.punkte);
    return out;
}

ResultsFile::ResultsFile(std::string path) : path_(std::move(path)) {}

ResultsStore::Loaded ResultsFile::load() {
    protected_ = false;
    guardedWhy_.clear();
    const QFileInfo info(QString::fromStdString(path_));
    if (!info.exists() && !info.isSymLink()) return {};

    FileProblem problem{
        FileProblem::Kind::Unreadable, info.absoluteFilePath().toStdString(), {}, {}};
    std::string bytes;
    bool complete = false;
    if (readStart(info, bytes, complete, problem.detail)) {
        if (auto results = parse(bytes, complete, &problem.detail)) return {true, *results, {}};
        problem.kind = FileProblem::Kind::Unusable;
    }

    const Aside aside = keepAside(info.absoluteFilePath());
    if (aside.outcome == Aside::Done) {
        problem.backup = aside.backup;
    } else if (aside.outcome == Aside::Failed) {
        guardedWhy_ = problem.detail;
        protected_ = true;
        problem.detail += "; " + aside.why + ", so it was left untouched";
    }
    return {false, kStartResults, problem};
}

FileProblem ResultsFile::write(const Results& e) {
    const QFileInfo info(QString::fromStdString(path_));
    const std::string path = info.absoluteFilePath().toStdString();
    FileProblem result;

    if (protected_) {
        const Aside aside = keepAside(info.absoluteFilePath());
        if (aside.outcome == Aside::Failed) {
            return {FileProblem::Kind::NotSaved,
                    path,
                    {},
                    "the existing file could not be used (" + guardedWhy_ + ") and " + aside.why +
                        "; it was left untouched and the results were not saved"};
        }
        if (aside.outcome == Aside::Done) {
            result = {FileProblem::Kind::KeptAside, path, aside.backup, guardedWhy_};
        }
        protected_ = false;
        guardedWhy_.clear();
    }

    // QSaveFile follows a symbolic link and replaces its target, so a link stays a link.
    QSaveFile file(info.filePath());
    const QByteArray bytes = QByteArray::fromStdString(formatResults(e));
    // commit() overlooks a failure while emptying the write buffer (a full disk would leave
    // a cut-off file), so the buffer is flushed and checked first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        return {FileProblem::Kind::NotSaved, path, result.backup, file.errorString().toStdString()};
    }
    return result;
}

} // namespace quib
