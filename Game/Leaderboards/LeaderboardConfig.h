#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Base/RangeInt.h"
#include "Core/Json/JsonConverterStringEnum.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Game/Leaderboards/LeaderboardRecord.h"

namespace Core::Rewards {
class Reward;
}

namespace Game::Leaderboards {

// What a board hands out for a range of places; the tournaments implement it.
class ILeaderboardReward : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual Core::Common::RangeInt Places() const = 0;
    virtual std::shared_ptr<Core::Rewards::Reward> Reward() const = 0;
};

// One kind of bot, for a run of consecutive bots of a board.
class LeaderboardBotConfig {
public:
    LeaderboardBotConfig() = default;
    LeaderboardBotConfig(BotType type, int amount, Core::Common::RangeInt target, int step)
        : _type(type), _amount(amount), _target(std::move(target)), _step(step) {}

    template <class V>
    void Describe(V& v) {
        v("Type", _type, Core::Json::StringEnum);
        v("Amount", _amount);
        v("Target", _target);
        v("Step", _step);
    }

    BotType Type() const { return _type; }
    int Amount() const { return _amount; }
    // The score reached at the end of a whole tournament, both ends included.
    const Core::Common::RangeInt& Target() const { return _target; }
    // Scores are multiples of it.
    int Step() const { return _step; }

private:
    BotType _type = BotType::Lazy;
    int _amount = 0;
    Core::Common::RangeInt _target;
    int _step = 1;
};

class LeaderboardBotsSettings {
public:
    LeaderboardBotsSettings() = default;
    LeaderboardBotsSettings(bool uniqueAvatars, std::vector<LeaderboardBotConfig> bots)
        : _uniqueAvatars(uniqueAvatars), _bots(std::move(bots)) {}

    template <class V>
    void Describe(V& v) {
        v("UniqueAvatars", _uniqueAvatars);
        v("Bots", _bots);
    }

    bool UniqueAvatars() const { return _uniqueAvatars; }
    const std::vector<LeaderboardBotConfig>& Bots() const { return _bots; }
    // The kind for the bot at a zero-based index: each entry covers Amount bots in turn, the
    // last one every bot beyond them. Null for an empty list.
    const LeaderboardBotConfig* GetBot(int index) const;

private:
    bool _uniqueAvatars = false;
    std::vector<LeaderboardBotConfig> _bots;
};

// The real players' part of a board; it has no settings of its own.
class LeaderboardRealSettings {
public:
    template <class V>
    void Describe(V&) {}
};

class ILeaderboardConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    // The board name.
    virtual const std::string& ID() const = 0;
    // Entries the board is filled to, the player and real players included.
    virtual int Size() const = 0;
    virtual const LeaderboardBotsSettings* BotsSettings() const = 0;
    virtual const std::vector<std::shared_ptr<ILeaderboardReward>>& Rewards() const = 0;
    virtual const LeaderboardBotConfig* GetBot(int index) const = 0;
};

//     {"ID":"board","Size":20,"RealSettings":{},"BotsSettings":{"UniqueAvatars":true,
//      "Bots":[{"Type":"Calm","Amount":5,"Target":{"From":100,"To":900},"Step":10}]},"Rewards":[]}
class LeaderboardConfig final : public ILeaderboardConfig {
public:
    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("Size", _size);
        v("RealSettings", _realSettings);
        v("BotsSettings", _botsSettings);
        v("Rewards", _rewards, Core::Json::Polymorph);
    }

    LeaderboardConfig() = default;
    LeaderboardConfig(std::string id, int size, std::shared_ptr<LeaderboardBotsSettings> bots)
        : _id(std::move(id)), _size(size), _botsSettings(std::move(bots)) {}

    const std::string& ID() const override { return _id; }
    int Size() const override { return _size; }
    const LeaderboardBotsSettings* BotsSettings() const override { return _botsSettings.get(); }
    const std::vector<std::shared_ptr<ILeaderboardReward>>& Rewards() const override { return _rewards; }
    const LeaderboardBotConfig* GetBot(int index) const override {
        return _botsSettings ? _botsSettings->GetBot(index) : nullptr;
    }
    void SetRewards(std::vector<std::shared_ptr<ILeaderboardReward>> rewards) {
        _rewards = std::move(rewards);
    }

    // Why the board would give no sound scores (a negative size, bot settings without bots, a
    // step below 1, a reversed target range), or empty when it is fit to play.
    std::string Problem() const;

private:
    std::string _id;
    int _size = 0;
    LeaderboardRealSettings _realSettings;
    std::shared_ptr<LeaderboardBotsSettings> _botsSettings;
    std::vector<std::shared_ptr<ILeaderboardReward>> _rewards;
};

}  // namespace Game::Leaderboards
