/*
 * Looks finishing places up by participant id; both lookups give 0 when nothing is stored, so the
 * next place, LastPlace() + 1, starts at 1.
 */
#include "Game/Tournaments/Sprints/SprintsRecord.h"

#include <algorithm>

namespace Game::Tournaments::Sprints {

std::int32_t SprintRecord::FinishedPlace(const std::string& id) const {
    auto found = _finished.find(id);
    return found == _finished.end() ? 0 : found->second;
}

std::int32_t SprintRecord::LastPlace() const {
    std::int32_t last = 0;
    for (const auto& [id, place] : _finished) last = std::max(last, place);
    return last;
}

}  // namespace Game::Tournaments::Sprints
