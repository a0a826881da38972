#include "records/results_file.h"

#include "records/file_keeping.h"

#include <QFileInfo>
#include <QString>

namespace quib {

namespace {

// The longest content a write makes: six lines of a sign, 19 digits and CR LF.
constexpr std::size_t kMaxWritten = 6 * 22;

// Whether `bytes` are what a write writes, or the start of it: at most six lines, each an
// optional '-' and at most 19 digits ended by CR LF.
bool startOfWritten(std::string_view bytes) {
    for (int line = 0; line < 6 && !bytes.empty(); ++line) {
        const std::size_t first = bytes.starts_with('-') ? 1 : 0;
        std::size_t end = first;
        while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
        if (end - first > 19) return false;
        const std::string_view rest = bytes.substr(end);
        if (rest.empty() || rest == "\r") return true; // cut off within the line
        if (end == first || !rest.starts_with("\r\n")) return false;
        bytes.remove_prefix(end + 2);
    }
    return bytes.empty();
}

} // namespace

ResultsFile::ResultsFile(std::string path) : path_(std::move(path)) {}

ResultsStore::Loaded ResultsFile::load() {
    protected_ = false;
    guardedWhy_ = {};
    removeWriteLeftovers(path_, kMaxWritten, startOfWritten);
    const QFileInfo info(QString::fromStdString(path_));
    if (!info.exists() && !info.isSymLink()) return {};

    FileProblem problem{
        FileProblem::Kind::Unreadable, info.absoluteFilePath().toStdString(), {}, {}, {}};
    std::string bytes;
    bool complete = false;
    if (readFileStart(path_, kMaxBytes, bytes, complete, problem.why)) {
        if (auto results = parseResults(bytes, complete, &problem.why)) {
            // Told now, not after a whole session that could not be saved.
            if (auto why = whyNotWritable(path_))
                return {true, *results, {FileProblem::Kind::NotSaved, problem.path, {}, *why, {}}};
            return {true, *results, {}};
        }
        problem.kind = FileProblem::Kind::Unusable;
    }

    const KeptAside aside = keepFileAside(path_);
    if (aside.done) {
        problem.backup = aside.backup;
    } else if (!aside.gone) {
        guardedWhy_ = problem.why;
        protected_ = true;
        problem.notAside = aside.why;
    }
    return {false, kStartResults, problem};
}

FileProblem ResultsFile::write(const Results& results) {
    const std::string path =
        QFileInfo(QString::fromStdString(path_)).absoluteFilePath().toStdString();
    FileProblem result;

    if (protected_) {
        const KeptAside aside = keepFileAside(path_);
        if (!aside.done && !aside.gone) {
            return {FileProblem::Kind::NotSaved, path, {}, guardedWhy_, aside.why};
        }
        if (aside.done) {
            result = {FileProblem::Kind::KeptAside, path, aside.backup, guardedWhy_, {}};
        }
        protected_ = false;
        guardedWhy_ = {};
    }

    if (auto failure = replaceFileContent(path_, formatResults(results)))
        return {FileProblem::Kind::NotSaved, path, result.backup, *failure, {}};
    return result;
}

} // namespace quib
