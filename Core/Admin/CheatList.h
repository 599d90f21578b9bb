#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

// One titled list of controls. Lists sort by higher Priority first, then by Header in
// ordinal (byte) order.
class CheatList {
public:
    CheatList(std::string header, std::vector<std::shared_ptr<CheatItem>> cheats, int priority = 0);

    const std::string& Header() const { return _header; }
    const std::vector<std::shared_ptr<CheatItem>>& Cheats() const { return _cheats; }
    int Priority() const { return _priority; }

    // Negative when this list comes before `other`, 0 when they tie, positive after.
    int CompareTo(const CheatList& other) const;
    bool operator<(const CheatList& other) const { return CompareTo(other) < 0; }

private:
    std::string _header;
    std::vector<std::shared_ptr<CheatItem>> _cheats;
    int _priority;
};

}  // namespace Core::Admin
