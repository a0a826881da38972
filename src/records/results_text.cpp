/*
 * Reads and writes the six-line results text. parseResults pulls the six values in file order
 * through take, which cuts off one line, trims blanks and hands it to readValue; formatResults
 * writes them back in the same order with CR LF.
 */
#include "records/results_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace quib {

namespace {

FileReason atLine(int line, FileReason::Cause cause) {
    return {cause, 0, line, {}};
}

std::string_view trimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// One value: an optional '-' and decimal digits that fit `Int`.
template <typename Int> bool readValue(std::string_view text, int line, Int& out, FileReason& why) {
    std::string_view digits = text;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    // Checked before from_chars, so "12x" or "+3" is LineNotNumber; only a value too long for Int,
    // such as 30 digits, reaches LineOutOfRange.
    const bool onlyDigits =
        !digits.empty() &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!onlyDigits) {
        why = atLine(line, FileReason::Cause::LineNotNumber);
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc::result_out_of_range) {
        why = atLine(line, FileReason::Cause::LineOutOfRange);
        return false;
    }
    if (ec != std::errc{} || end != text.data() + text.size()) {
        why = atLine(line, FileReason::Cause::LineNotNumber);
        return false;
    }
    return true;
}

} // namespace

std::optional<Results> parseResults(std::string_view bytes, bool complete, FileReason* why) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const bool empty = bytes.empty();

    // Reads the next line into `value`; lines are taken in order, so the reason names the
    // first line that is wrong.
    int line = 0;
    FileReason reason;
    auto take = [&](auto& value) {
        ++line;
        if (bytes.empty()) {
            // With complete false the bytes ran out because the read stopped, so the line lies
            // beyond what was read.
            reason = atLine(line, complete ? FileReason::Cause::LineMissing
                                           : FileReason::Cause::LineTooFar);
            return false;
        }
        std::string_view text = bytes;
        const std::size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            if (!complete) {
                // A line with no end in a cut-off read may go on past it, so it is not taken as a
                // value.
                reason = atLine(line, FileReason::Cause::LineTooLong);
                return false;
            }
            bytes = {};
        } else {
            text = bytes.substr(0, end);
            std::size_t next = end + 1;
            // CR LF counts as one line end, and a lone CR or LF also ends a line, so "5\r\r6" has
            // an empty second line.
            if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
            bytes.remove_prefix(next);
        }
        text = trimBlanks(text);
        if (text.empty()) {
            reason = atLine(line, FileReason::Cause::LineEmpty);
            return false;
        }
        return readValue(text, line, value, reason);
    };

    Results results;
    // The && chain stops at the first line that fails, so reason holds that line's cause.
    if (take(results.won) && take(results.lost) && take(results.total) && take(results.bet) &&
        take(results.credit) && take(results.points)) {
        return results;
    }
    if (why) *why = empty ? FileReason{FileReason::Cause::Empty, 0, 0, {}} : reason;
    return std::nullopt;
}

std::optional<Results> parseResults(std::string_view bytes, FileReason* why) {
    return parseResults(bytes, true, why);
}

std::string formatResults(const Results& results) {
    std::string out;
    auto line = [&out](auto value) { out += std::to_string(value) + "\r\n"; };
    line(results.won);
    line(results.lost);
    line(results.total);
    line(results.bet);
    line(results.credit);
    line(results.points);
    return out;
}

} // namespace quib
