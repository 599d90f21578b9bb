/*
 * Builds a titled list of controls and ranks lists for sorting, looking at the header only when
 * priorities tie.
 */
#include "Core/Admin/CheatList.h"

#include <utility>

namespace Core::Admin {

CheatList::CheatList(std::string header, std::vector<std::shared_ptr<CheatItem>> cheats, int priority)
    : _header(std::move(header)), _cheats(std::move(cheats)), _priority(priority) {}

int CheatList::CompareTo(const CheatList& other) const {
    // Priorities 5 and 1 give -1 for the list with 5, so the larger number sorts first.
    if (_priority != other._priority) return _priority > other._priority ? -1 : 1;
    // std::string compares bytes as unsigned chars: ordinal order.
    const int byHeader = _header.compare(other._header);
    return byHeader < 0 ? -1 : (byHeader > 0 ? 1 : 0);
}

}  // namespace Core::Admin
