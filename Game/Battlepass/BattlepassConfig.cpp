/*
 * Loads season pass configs from JSON and refuses those whose balance could not run. FromJson goes
 * through the Read template, which deserializes the text, logs an exception through RefuseText and
 * otherwise lets Accept judge the balance by its Problem text; either refusal gives null. Reading
 * a balance also links its segments to their neighbours, which a segment without an authored id
 * needs to work out its own.
 */
#include "Game/Battlepass/BattlepassConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "Core/Json/Json.h"
#include "Core/Requirements/SegmentCalculator.h"
#include "Engine/Log/Log.h"

namespace Game::Battlepass {

namespace {

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which plain char can give for non-ASCII
// bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string BattlepassSegment::ID() const {
    if (!IsBlank(_id)) return _id;
    // Relies on Link having run; the first and last segments pass null for the missing side. A
    // computed id can therefore change when a neighbour's requirements do.
    return Core::Requirements::SegmentCalculator::Calculate(
        _prev ? &_prev->_requirements : nullptr, &_requirements, _next ? &_next->_requirements : nullptr);
}

std::shared_ptr<BattlepassSegment> BattlepassBalance::GetSegment(const std::string& guid) const {
    // Keeps an empty GUID from matching a segment that has none set.
    if (guid.empty()) return nullptr;
    for (const auto& segment : _segmentation) {
        if (segment && segment->GUID() == guid) return segment;
    }
    return nullptr;
}

// Returns the first problem found, in list order. Null segments and null lines are skipped, and a
// balance without segments passes.
std::string BattlepassBalance::Problem() const {
    if (_scoreConfigs.empty() || !_scoreConfigs.front()) return "the balance has no score config";
    for (const auto& segment : _segmentation) {
        if (!segment) continue;
        // A run keeps its segment by GUID, so a blank one would lose its grid on every read.
        if (segment->GUID().empty()) return "a segment has no GUID";
        const auto& config = segment->Config();
        if (!config) return fmt::format("segment {} has no reward config", segment->GUID());
        const auto& levels = config->Levels();
        if (levels.empty()) return fmt::format("segment {} has no levels", segment->GUID());
        if (levels.front() != 0)
            return fmt::format("segment {} starts its levels at {}, not 0", segment->GUID(), levels.front());
        // Looks for a neighbouring pair whose left value is greater or equal, so repeats are
        // refused too: 0, 100, 100 fails just as 0, 200, 100 does.
        if (std::adjacent_find(levels.begin(), levels.end(), std::greater_equal<>()) != levels.end())
            return fmt::format("segment {} has levels that do not ascend", segment->GUID());
        for (const auto& line : config->Lines()) {
            // A line may be shorter than the thresholds but not longer: with levels 0 and 100, a
            // line of three levels is refused.
            if (line && line->Levels().size() > levels.size())
                return fmt::format("segment {} has a line of {} levels over {} thresholds", segment->GUID(),
                                   line->Levels().size(), levels.size());
        }
    }
    return {};
}

void BattlepassBalance::Link() {
    // Holds plain pointers to segments owned by the list, so Link must run again after segments
    // are added, removed or reordered. For A, null, B the pairs are A with B, as if the gap were
    // not there.
    std::vector<BattlepassSegment*> present;
    for (const auto& segment : _segmentation) {
        if (segment) present.push_back(segment.get());
    }
    for (std::size_t i = 0; i < present.size(); ++i)
        present[i]->Link(i > 0 ? present[i - 1] : nullptr, i + 1 < present.size() ? present[i + 1] : nullptr);
}

void BattlepassConfig::RefuseText(const std::exception& error) {
    // Downloaded text: too deep, numbers out of range or plainly broken.
    Engine::Log::Error(
        fmt::format("[Battlepass] A pass config that does not read is refused: {}", error.what()));
}

bool BattlepassConfig::Accept(const BattlepassConfig& config) {
    // An empty text means no problem, so only a non-empty one is logged and refused.
    if (auto problem = config.Balance().Problem(); !problem.empty()) {
        Engine::Log::Error(fmt::format("[Battlepass] {} ({}) is refused: {}!", config.Reference().AssetName(),
                                       config.Reference().Guid().value_or(""), problem));
        return false;
    }
    return true;
}

// A derived config class calls Read with its own type instead and passes through the same checks.
std::shared_ptr<BattlepassConfig> BattlepassConfig::FromJson(std::string_view text) {
    return Read<BattlepassConfig>(text);
}

}  // namespace Game::Battlepass
