#include "timeline.h"

#include <type_traits>

namespace quib {

std::optional<Timeline::Hold> Timeline::playUntilHold(Port& port) {
    while (next_ < entries_.size()) {
        // Taken out first: the call may add entries, which moves the vector.
        const Entry e = std::move(entries_[next_++]);
        if (const Hold* hold = std::get_if<Hold>(&e)) return *hold;
        std::visit(
            [&port](const auto& call) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(call)>, Hold>) call(port);
            },
            e);
    }
    entries_.clear();
    next_ = 0;
    return std::nullopt;
}

void Timeline::playAll(Port& port) {
    while (playUntilHold(port)) {
    }
}

} // namespace quib
