/*
 * Picks the bot kind for a bot's index and reports the first rule a board's configuration breaks.
 */
#include "Game/Leaderboards/LeaderboardConfig.h"

#include <fmt/format.h>

namespace Game::Leaderboards {

const LeaderboardBotConfig* LeaderboardBotsSettings::GetBot(int index) const {
    if (_bots.empty()) return nullptr;
    std::int64_t before = 0;
    for (const auto& bot : _bots) {
        // With amounts 5 and 3, index 6 fails 6 < 5, then passes 6 - 5 = 1 < 3 and gets the second
        // kind; index 9 passes neither and gets the last.
        if (index - before < bot.Amount()) return &bot;
        before += bot.Amount();
    }
    return &_bots.back();
}

std::string LeaderboardConfig::Problem() const {
    if (_size < 0) return fmt::format("the board {} has a negative size", _id);
    if (!_botsSettings) return {};
    if (_botsSettings->Bots().empty()) return fmt::format("the board {} has bot settings without bots", _id);
    for (const auto& bot : _botsSettings->Bots()) {
        if (bot.Step() < 1) return fmt::format("a bot of the board {} has a step below 1", _id);
        if (bot.Target().To() < bot.Target().From())
            return fmt::format("a bot of the board {} has a reversed target range", _id);
    }
    return {};
}

}  // namespace Game::Leaderboards
