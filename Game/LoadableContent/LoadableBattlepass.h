#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Battlepass/BattlepassTimer.h"
#include "Game/LoadableContent/LCConfig.h"
#include "Game/LoadableContent/LCRecord.h"
#include "Game/LoadableContent/LCRecordProfile.h"

namespace Game::ExportedContent {
class ContentModel;
}

namespace Game::LoadableContent {

// The config asset of a "LoadableBattlepass" campaign: the season pass it runs.
class LoadableBattlepassConfig final : public LCConfig {
public:
    std::string ProfileType() const override { return "LoadableBattlepassProfile"; }
    std::string RecordType() const override { return "LoadableBattlepassRecord"; }
    std::string ModelType() const override { return "LoadableBattlepassModel"; }

    const std::shared_ptr<Game::Battlepass::BattlepassConfig>& BattlepassConfig() const {
        return _battlepassConfig;
    }
    void SetBattlepassConfig(std::shared_ptr<Game::Battlepass::BattlepassConfig> config) {
        _battlepassConfig = std::move(config);
    }

    template <class V>
    void Describe(V& v) {
        LCConfig::Describe(v);
        // The game's pass is a subclass, named by "__type".
        v("_battlepassConfig", _battlepassConfig, Core::Json::Polymorph);
    }

private:
    std::shared_ptr<Game::Battlepass::BattlepassConfig> _battlepassConfig;
};

// The campaign record with the campaign's pass runs inside.
class LoadableBattlepassRecord final : public LCRecord {
public:
    LoadableBattlepassRecord() = default;
    explicit LoadableBattlepassRecord(std::string id)
        : LCRecord(std::move(id)), _battlepass(std::make_shared<Game::Battlepass::BattlepassProfile>()) {}

    // Made on first read when missing.
    const std::shared_ptr<Game::Battlepass::BattlepassProfile>& Battlepass();
    // The campaign's truncation, then the runs that no retention keeps.
    void Truncate() override;

    template <class V>
    void Describe(V& v) {
        LCRecord::Describe(v);
        v("Battlepass", _battlepass);
    }

private:
    std::shared_ptr<Game::Battlepass::BattlepassProfile> _battlepass;
};

class LoadableBattlepassProfile final : public LCRecordProfile<LoadableBattlepassRecord> {};

class LoadableBattlepassParams final : public Game::Battlepass::BattlepassParams {
public:
    explicit LoadableBattlepassParams(std::weak_ptr<Game::ExportedContent::ContentModel> model)
        : _model(std::move(model)) {}
    std::shared_ptr<Game::ExportedContent::ContentModel> LCModel() const { return _model.lock(); }
    // The pass's offer follows the same campaign.
    std::shared_ptr<Game::Offers::OfferParams> OfferParams() const override;

private:
    std::weak_ptr<Game::ExportedContent::ContentModel> _model;
};

// Follows the campaign's calendar under the campaign's id; its mutex is the campaign's.
class CalendarBattlepassTimer final : public Game::Battlepass::BattlepassTimer {
public:
    using BattlepassTimer::BattlepassTimer;
    std::string ID() const override;
    std::int64_t Duration() const override;
    std::int64_t Countdown() const override;
    bool IsExpired() const override { return false; }
    int Mutex() const override;
    void SetMutex(int value) override;
    std::int64_t GetTimestamp(Game::Battlepass::BattlepassStatus status) const override;

private:
    std::shared_ptr<Game::ExportedContent::ContentModel> Content() const;
};

//     {"__type":"CalendarBattlepassTiming"}
class CalendarBattlepassTiming final : public Game::Battlepass::BattlepassTiming {
public:
    static constexpr const char* Timer = "CalendarBattlepassTimer";
    template <class V>
    void Describe(V&) {}
    std::string TimerType() const override { return Timer; }
};

}  // namespace Game::LoadableContent
