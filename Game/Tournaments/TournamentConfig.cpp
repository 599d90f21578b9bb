/*
 * Derives what a tournament's configuration does not state outright: segment ids, neighbours,
 * distinct score items, the first problem found, and the timer for a run. Link must have run
 * before a blank segment id is asked for, because that id also depends on the neighbours'
 * requirements. Null entries in the configured lists are skipped throughout.
 */
#include "Game/Tournaments/TournamentConfig.h"

#include <algorithm>
#include <cctype>

#include "Core/Requirements/SegmentCalculator.h"

namespace Game::Tournaments {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The unsigned char parameters matter too, since tolower is undefined for negative values.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsBlank(const std::string& text) {
    // True for an empty string as well, since all_of holds on an empty range.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string TournamentSegment::ID() const {
    if (!IsBlank(_id)) return _id;
    // The first and last segments pass null for the neighbour they lack. The id is worked out on
    // each call, so it follows later changes to the requirements.
    return Core::Requirements::SegmentCalculator::Calculate(
        _prev ? &_prev->_requirements : nullptr, &_requirements, _next ? &_next->_requirements : nullptr);
}

std::shared_ptr<Game::Leaderboards::LeaderboardConfig> TournamentSegment::GetBoard(
    std::string_view board) const {
    for (const auto& config : _boards) {
        if (config && EqualIgnoringCase(config->ID(), board)) return config;
    }
    return nullptr;
}

std::vector<Core::Interface::Items::ItemReference> TournamentBalance::ScoreItems() const {
    std::vector<Core::Interface::Items::ItemReference> items;
    for (const auto& config : _scoreConfigs) {
        if (!config) continue;
        // A linear search keeps the config order, which a set would lose.
        if (std::find(items.begin(), items.end(), config->ScoreReference()) == items.end())
            items.push_back(config->ScoreReference());
    }
    return items;
}

std::string TournamentBalance::Problem() const {
    if (auto problem = _leaderboardSettings.Problem(); !problem.empty()) return problem;
    for (const auto& segment : _segmentation) {
        if (!segment) continue;
        for (const auto& board : segment->Boards()) {
            if (!board) continue;
            if (auto problem = board->Problem(); !problem.empty()) return problem;
        }
    }
    return {};
}

void TournamentBalance::Link() {
    // Nulls are filtered out first so that links bridge the gaps: for a, null, b the segment after
    // a is b.
    std::vector<TournamentSegment*> present;
    for (const auto& segment : _segmentation) {
        if (segment) present.push_back(segment.get());
    }
    for (std::size_t i = 0; i < present.size(); ++i)
        present[i]->Link(i > 0 ? present[i - 1] : nullptr, i + 1 < present.size() ? present[i + 1] : nullptr);
}

std::unique_ptr<TournamentTimer> DurationTournamentTiming::CreateTimer(
    std::shared_ptr<const TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
    std::shared_ptr<const TournamentParams> params) const {
    return std::make_unique<DurationTimer>(std::move(config), std::move(record), std::move(params));
}

std::unique_ptr<TournamentTimer> MakeTimer(std::shared_ptr<const TournamentConfig> config,
                                           std::shared_ptr<TournamentRecord> record,
                                           std::shared_ptr<const TournamentParams> params) {
    if (config && config->Timing()) {
        // The pointers are copied here, not moved, because the dummy timer below still needs them
        // when the timing returns null. The caller therefore always gets a timer.
        if (auto timer = config->Timing()->CreateTimer(config, record, params)) return timer;
    }
    return std::make_unique<DummyTimer>(std::move(config), std::move(record), std::move(params));
}

}  // namespace Game::Tournaments
