/*
 * Tops up each board that has bot settings with simulated players and works out their current
 * scores. Process looks up a bot in the LeaderboardRecord by a fixed id and creates it there only
 * when it is absent, so name, looks and target stay the same between refreshes. The score is not
 * accumulated: each call derives it anew from the owner's countdown, the bot's stored countdown
 * and target, and its curve. Random draws other than the avatar order come from the shared
 * generator, and their results last because the bot is kept in the record.
 */
#include "Game/Leaderboards/LeaderboardMachine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Collections/ListScope.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Generator.h"
#include "Engine/Random/Guid.h"
#include "Engine/Random/Random.h"
#include "Game/Leaderboards/BehaviourConfig.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerManager.h"

namespace Game::Leaderboards {

namespace {

using Core::Interface::Items::ItemReference;

// FNV-1a: the same (activation, player) pair gives the same avatar order on every device.
std::uint64_t Seed(std::int64_t activation, const std::string& player) {
    std::uint64_t hash = 14695981039346656037ull;
    // The separator keeps different pairs apart: 1 with "23" gives "1|23", while 12 with "3" gives
    // "12|3".
    const std::string text = std::to_string(activation) + "|" + player;
    // Bytes are read as unsigned, since a negative char would be sign-extended and alter the upper
    // bits of the hash on some platforms.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Fills the list that bots index by their number modulo its size. Without unique it is the
// configured order. With unique the player's own avatar is taken out, the rest is shuffled and the
// own one goes last, so it is handed out only once the others are used up: with five avatars, bots
// 0 to 3 get the other four and bot 4 gets the player's.
void FillAvatars(std::vector<ItemReference>& avatars, const Game::Player::AvatarConfig& config, bool unique,
                 const ILeaderboardOwner& owner, const std::optional<std::string>& playerAvatar) {
    avatars.assign(config.Items.begin(), config.Items.end());
    if (!unique) return;
    // An absent playerAvatar has to be ruled out first, because two empty optionals compare equal
    // and an item without a Guid would match.
    const auto own = std::find_if(avatars.begin(), avatars.end(), [&](const ItemReference& item) {
        return playerAvatar && item.Guid() == playerAvatar;
    });
    std::optional<ItemReference> mine;
    if (own != avatars.end()) {
        mine = *own;
        avatars.erase(own);
    }
    Engine::Random::Generator random(Seed(owner.ActivateTimestamp(), owner.PlayerID()));
    // Fisher-Yates from the back: slot i swaps with an index from 0 to i, so an item may also stay
    // in place.
    for (int i = static_cast<int>(avatars.size()) - 1; i > 0; --i) {
        std::swap(avatars[static_cast<std::size_t>(i)],
                  avatars[static_cast<std::size_t>(random.Range(0, i + 1))]);
    }
    if (mine) avatars.push_back(*mine);
}

// Gives index 0 when there are no curves, so Range is not called with an empty interval.
int DrawBehaviour(int count) {
    return count > 0 ? Engine::Random::Range(0, count) : 0;
}

}  // namespace

// Only the player manager is required. The three configs may be null, and Process checks each
// before use; it checks the player too, since Set can supply parts without one.
void LeaderboardMachine::Inject(Engine::Container::Injector& injector) {
    _parts.player = injector.Get<Game::Player::PlayerManager>();
    _parts.behaviours = injector.TryGet<BehaviourConfig>();
    _parts.avatars = injector.TryGet<Game::Player::AvatarConfig>();
    _parts.frames = injector.TryGet<Game::Player::FrameConfig>();
}

const Engine::Animation::AnimationCurve* LeaderboardMachine::GetBehaviour(const BotRecord& bot) const {
    return _parts.behaviours ? _parts.behaviours->GetBehaviour(bot.Behaviour()) : nullptr;
}

Leaderboard& LeaderboardMachine::Process(Leaderboard& leaderboard, const ILeaderboardOwner& owner,
                                         LeaderboardRecord& record) const {
    const int behaviours = _parts.behaviours ? _parts.behaviours->Count() : 0;
    const std::int64_t countdown = owner.Countdown();
    const std::int64_t duration = owner.Duration();
    for (const std::string& name : owner.Boards()) {
        const auto config = owner.GetConfig(name);
        if (!config || !config->BotsSettings()) continue;
        if (!leaderboard.Data) leaderboard.Data.emplace();
        Board* board = leaderboard.GetBoard(config->ID());
        // A board that does not exist yet starts with the player's recorded score, so the player
        // takes up one of the configured places.
        if (!board) {
            board = &(*leaderboard.Data)[config->ID()];
            board->Scores().Set(owner.PlayerID(), record.GetActualScore(config->ID()));
        }
        // With a size of 50 and 12 scores present, 38 bots are missing; a board that is already
        // full gives 0.
        const int missing = std::max(0, config->Size() - static_cast<int>(board->Scores().size()));
        std::vector<ItemReference>* avatars = nullptr;
        // The list behind avatars is on loan from this scope object, which must live as long as
        // the list is used.
        auto lent = Core::Common::ListScope<ItemReference>::Create(avatars);
        // The avatar list is filled at most once per board, and only when a bot has to be created.
        bool filled = false;
        for (int i = 0; i < missing; ++i) {
            // The id depends only on the board and the position, which is how a later call finds
            // the same bot in the record.
            const std::string id = fmt::format("bot_{}_{}", config->ID(), i + 1);
            const LeaderboardBotConfig* kind = config->GetBot(i);
            // Running out of configured bots ends the filling, so a board can stay below its size.
            if (!kind) break;
            if (board->Scores().ContainsKey(id) || leaderboard.Users.contains(id)) {
                // A real user under a bot's name: the bot stays out rather than replace it.
                Engine::Log::Warning(
                    fmt::format("[Leaderboard] The bot {} is already on the leaderboard", id));
                continue;
            }
            auto bot = record.GetBot(id);
            if (!bot) {
                if (!filled && _parts.avatars) {
                    const auto own = _parts.player ? _parts.player->Avatar().Guid() : std::nullopt;
                    FillAvatars(*avatars, *_parts.avatars, config->BotsSettings()->UniqueAvatars(), owner,
                                own);
                    filled = true;
                }
                bot = std::make_shared<BotRecord>(id, kind->Type());
                bot->SetNickname(_parts.player ? _parts.player->GenerateNickname(Engine::Random::NewGuid())
                                               : id);
                if (!avatars->empty())
                    bot->SetAvatar(avatars->at(static_cast<std::size_t>(i) % avatars->size()).Guid());
                if (_parts.frames && !_parts.frames->Items.empty()) {
                    const auto& items = _parts.frames->Items;
                    bot->SetFrame(items[static_cast<std::size_t>(
                                            Engine::Random::Range(0, static_cast<int>(items.size())))]
                                      .Guid());
                }
                // The drawn target is scaled to the time left, so a bot made late does not aim at
                // a full-length score: 100 drawn with 250 of 1000 seconds left becomes 25.
                const auto drawn = static_cast<float>(kind->Target().Random(*Engine::Random::Shared()));
                // Without a running time the bot aims at the whole target.
                const float share =
                    duration > 0 ? static_cast<float>(countdown) / static_cast<float>(duration) : 1.f;
                bot->SetTarget(static_cast<std::int32_t>(std::ceil(drawn * share)));
                bot->SetBehaviour(DrawBehaviour(behaviours));
                // The time left at creation is stored as the length of the bot's run; the progress
                // below is measured against it.
                bot->SetCountdown(countdown);
                record.AddBot(bot);
            }
            User user;
            user.Nickname = bot->Nickname();
            user.Avatar = bot->Avatar().value_or("");
            user.Frame = bot->Frame().value_or("");
            leaderboard.Users[id] = std::move(user);
            // Share of the bot's run that has passed: created with 800 seconds left and now at
            // 200, it is (800 - 200) / 800 = 0.75. The clamp covers a countdown that has grown or
            // gone below zero, and a bot created with no time left counts as finished.
            const float progress = bot->Countdown() > 0
                                       ? std::clamp(static_cast<float>(bot->Countdown() - countdown) /
                                                        static_cast<float>(bot->Countdown()),
                                                    0.f, 1.f)
                                       : 1.f;
            const auto* curve = GetBehaviour(*bot);
            // A stored index may have no curve in the present config. A new one is drawn and kept
            // on the bot; if there is still none, progress itself serves as the value.
            if (!curve) {
                bot->SetBehaviour(DrawBehaviour(behaviours));
                curve = GetBehaviour(*bot);
            }
            const float value = curve ? curve->Evaluate(progress) : progress;
            // A step below 1 counts as 1, which also avoids dividing by zero.
            const float step = static_cast<float>(std::max(1, kind->Step()));
            // Rounds up to a multiple of the step: a value of 0.5 with target 90 and step 10 gives
            // 45 / 10 = 4.5, then 5, then 50.
            const float score = step * std::ceil(value * static_cast<float>(bot->Target()) / step);
            // The upper limit is the largest float below 2^31. INT32_MAX itself would round up to
            // 2^31 as a float, and the cast would overflow.
            board->Scores().Add(id,
                                static_cast<std::int32_t>(std::clamp(score, -2147483648.f, 2147483520.f)));
        }
    }
    return leaderboard;
}

}  // namespace Game::Leaderboards
