/*
 * Looks up a ladder by its id and checks that the configured ladders can be climbed, which the
 * model asks before it runs a campaign.
 */
#include "Game/Winstreak/WinstreakConfig.h"

#include <fmt/format.h>

namespace Game::Winstreak {

// The result points into _segments, so it holds only while this config lives.
const WinstreakBalanceSegment* WinstreakConfig::GetSegment(const std::string& id) const {
    for (const auto& segment : _segments)
        if (segment.Id() == id) return &segment;
    return _segments.empty() ? nullptr : &_segments.front();
}

std::optional<std::string> WinstreakConfig::Problem() const {
    if (_segments.empty()) return std::string("no segment");
    // Stops at the first problem; the checkpoint number in the message counts from 0.
    for (const auto& segment : _segments) {
        if (segment.Checkpoints().empty())
            return fmt::format("segment \"{}\" has no checkpoint", segment.Id());
        for (std::size_t index = 0; index < segment.Checkpoints().size(); ++index) {
            const int wins = segment.Checkpoints()[index].WinCount();
            if (wins < 1)
                return fmt::format("checkpoint {} of segment \"{}\" needs {} wins", index, segment.Id(),
                                   wins);
        }
    }
    return std::nullopt;
}

}  // namespace Game::Winstreak
