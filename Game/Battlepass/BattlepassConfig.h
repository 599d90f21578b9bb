#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Common/AssetReferences/AssetReferenceHolder.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Injection/InjectionSettings.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Score/ScoreConfig.h"

namespace Game::Battlepass {

// What makes a pass's timer: TimerType names a class of the timer registry (Battlepass
// timers); empty names none.
class BattlepassTiming : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual std::string TimerType() const = 0;
};

//     {"__type":"DurationBattlepassTiming","Duration":604800}
class DurationBattlepassTiming final : public BattlepassTiming {
public:
    DurationBattlepassTiming() = default;
    explicit DurationBattlepassTiming(std::int64_t duration) : _duration(duration) {}

    template <class V>
    void Describe(V& v) {
        v("Duration", _duration);
    }
    std::int64_t Duration() const { return _duration; }
    std::string TimerType() const override { return "DurationTimer"; }

private:
    std::int64_t _duration = 0;
};

// The controller class of a pass.
class BattlepassSettings : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual std::string ControllerType() const = 0;
};

// One reward cell's content: paid out as is, or after a rewarded ad.
class BattlepassRewardItemConfig {
public:
    template <class V>
    void Describe(V& v) {
        v("Reward", _reward);
        v("Ads", _ads);
    }
    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _reward; }
    void SetReward(std::shared_ptr<Core::Rewards::Reward> reward) { _reward = std::move(reward); }
    bool Ads() const { return _ads; }
    void SetAds(bool ads) { _ads = ads; }

private:
    std::shared_ptr<Core::Rewards::Reward> _reward;
    bool _ads = false;
};

// The cells of one line at one level.
class BattlepassLevelConfig {
public:
    template <class V>
    void Describe(V& v) {
        v("Rewards", _rewards);
    }
    const std::vector<std::shared_ptr<BattlepassRewardItemConfig>>& Rewards() const { return _rewards; }
    std::vector<std::shared_ptr<BattlepassRewardItemConfig>>& Rewards() { return _rewards; }

private:
    std::vector<std::shared_ptr<BattlepassRewardItemConfig>> _rewards;
};

// A track of the grid; a line with a requirement (owning the pass) is a paid line.
class BattlepassLineRewardConfig {
public:
    template <class V>
    void Describe(V& v) {
        v("Requirement", _requirement, Core::Json::Polymorph);
        v("Levels", _levels);
    }
    const std::shared_ptr<Core::Interface::Requirements::IRequirement>& Requirement() const {
        return _requirement;
    }
    void SetRequirement(std::shared_ptr<Core::Interface::Requirements::IRequirement> value) {
        _requirement = std::move(value);
    }
    const std::vector<std::shared_ptr<BattlepassLevelConfig>>& Levels() const { return _levels; }
    std::vector<std::shared_ptr<BattlepassLevelConfig>>& Levels() { return _levels; }

private:
    std::shared_ptr<Core::Interface::Requirements::IRequirement> _requirement;
    std::vector<std::shared_ptr<BattlepassLevelConfig>> _levels;
};

// A segment's reward grid and the pass offer it registers.
class IBattlepassConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    virtual const std::shared_ptr<Game::Offers::OfferConfig>& OfferConfig() const = 0;
    // Cumulative score of each level, ascending from 0.
    virtual const std::vector<std::int32_t>& Levels() const = 0;
    virtual const std::vector<std::shared_ptr<BattlepassLineRewardConfig>>& Lines() const = 0;
};

//     {"__type":"BattlepassRewardConfig","OfferConfig":{...},"Levels":[0,100],"Lines":[...]}
class BattlepassRewardConfig final : public IBattlepassConfig {
public:
    template <class V>
    void Describe(V& v) {
        v("OfferConfig", _offerConfig, Core::Json::Polymorph);
        v("Levels", _levels);
        v("Lines", _lines);
    }
    const std::shared_ptr<Game::Offers::OfferConfig>& OfferConfig() const override { return _offerConfig; }
    const std::vector<std::int32_t>& Levels() const override { return _levels; }
    const std::vector<std::shared_ptr<BattlepassLineRewardConfig>>& Lines() const override { return _lines; }
    void SetOfferConfig(std::shared_ptr<Game::Offers::OfferConfig> value) { _offerConfig = std::move(value); }
    void SetLevels(std::vector<std::int32_t> value) { _levels = std::move(value); }
    std::vector<std::shared_ptr<BattlepassLineRewardConfig>>& Lines() { return _lines; }

private:
    std::shared_ptr<Game::Offers::OfferConfig> _offerConfig;
    std::vector<std::int32_t> _levels;
    std::vector<std::shared_ptr<BattlepassLineRewardConfig>> _lines;
};

// Players of one kind: who falls in, and their grid.
class BattlepassSegment final : public virtual Core::Json::JsonPolymorphicBase {
public:
    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("GUID", _guid);
        v("Requirements", _requirements, Core::Interface::Requirements::JsonConverterRequirementList());
        v("Config", _config, Core::Json::Polymorph);
    }

    // The authored id, or one made from its own and its neighbours' requirements.
    std::string ID() const;
    const std::string& GUID() const { return _guid; }
    void SetGUID(std::string guid) { _guid = std::move(guid); }
    void SetID(std::string id) { _id = std::move(id); }
    const Core::Interface::Requirements::RequirementList& Requirements() const { return _requirements; }
    Core::Interface::Requirements::RequirementList& Requirements() { return _requirements; }
    const std::shared_ptr<IBattlepassConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<IBattlepassConfig> config) { _config = std::move(config); }

    const BattlepassSegment* PrevSegment() const { return _prev; }
    const BattlepassSegment* NextSegment() const { return _next; }
    void Link(const BattlepassSegment* prev, const BattlepassSegment* next) {
        _prev = prev;
        _next = next;
    }

private:
    std::string _id;
    std::string _guid;
    Core::Interface::Requirements::RequirementList _requirements;
    std::shared_ptr<IBattlepassConfig> _config;
    const BattlepassSegment* _prev = nullptr;
    const BattlepassSegment* _next = nullptr;
};

class BattlepassBalance : public virtual Core::Json::JsonPolymorphicBase {
public:
    template <class V>
    void Describe(V& v) {
        if constexpr (!V::IsReading) Link();
        v("PassItems", _passItems);
        v("AdPlacementId", _adPlacementId);
        v("ScoreConfigs", _scoreConfigs, Core::Json::Polymorph);
        v("Segmentation", _segmentation, Core::Json::Polymorph);
        if constexpr (V::IsReading) Link();
    }

    const std::vector<Core::Interface::Items::ItemReference>& PassItems() const { return _passItems; }
    std::vector<Core::Interface::Items::ItemReference>& PassItems() { return _passItems; }
    const std::string& AdPlacementId() const { return _adPlacementId; }
    void SetAdPlacementId(std::string id) { _adPlacementId = std::move(id); }
    const std::vector<std::shared_ptr<Game::Score::ScoreConfig>>& ScoreConfigs() const {
        return _scoreConfigs;
    }
    std::vector<std::shared_ptr<Game::Score::ScoreConfig>>& ScoreConfigs() { return _scoreConfigs; }
    const std::vector<std::shared_ptr<BattlepassSegment>>& Segmentation() const { return _segmentation; }
    std::vector<std::shared_ptr<BattlepassSegment>>& Segmentation() { return _segmentation; }
    // The first segment with the GUID; null for an empty GUID or none.
    std::shared_ptr<BattlepassSegment> GetSegment(const std::string& guid) const;
    // Why the balance cannot run (a level list that is empty, does not start at 0 or does not
    // ascend, a line with more levels than thresholds, a segment without a GUID, no score
    // config), or empty.
    std::string Problem() const;
    // Each segment's neighbours in the list, skipping null entries.
    void Link();

private:
    std::vector<Core::Interface::Items::ItemReference> _passItems;
    std::string _adPlacementId;
    std::vector<std::shared_ptr<Game::Score::ScoreConfig>> _scoreConfigs;
    std::vector<std::shared_ptr<BattlepassSegment>> _segmentation;
};

class BattlepassVisual : public virtual Core::Json::JsonPolymorphicBase {
public:
    template <class V>
    void Describe(V& v) {
        v("Main", _main);
        v("Widget", _widget);
        v("Info", _info);
        v("WidgetRoot", _widgetRoot);
        v("ResultState", _resultState);
        v("RewardScreenHeader", _rewardScreenHeader);
        v("RewardScreenDescription", _rewardScreenDescription);
        v("RewardScreenFooter", _rewardScreenFooter);
        v("Injections", _injections);
    }
    const std::string& Main() const { return _main; }
    const std::string& Widget() const { return _widget; }
    const std::string& Info() const { return _info; }
    const std::string& WidgetRoot() const { return _widgetRoot; }
    const std::string& ResultState() const { return _resultState; }
    const std::string& RewardScreenHeader() const { return _rewardScreenHeader; }
    const std::string& RewardScreenDescription() const { return _rewardScreenDescription; }
    const std::string& RewardScreenFooter() const { return _rewardScreenFooter; }
    const Core::UI::InjectionSettings& Injections() const { return _injections; }

private:
    std::string _main;
    std::string _widget;
    std::string _info;
    std::string _widgetRoot;
    std::string _resultState;
    std::string _rewardScreenHeader;
    std::string _rewardScreenDescription;
    std::string _rewardScreenFooter;
    Core::UI::InjectionSettings _injections;
};

// One season pass: its own reference, how long its runs are kept, its clock, controller,
// balance and looks.
class BattlepassConfig : public virtual Core::Json::JsonPolymorphicBase,
                         public Core::Common::AssetReferenceHolder<BattlepassReference> {
public:
    template <class V>
    void Describe(V& v) {
        v("Reference", _reference);
        v("Retention", _retention);
        v("Timing", _timing, Core::Json::Polymorph);
        v("Settings", _settings, Core::Json::Polymorph);
        v("Balance", _balance);
        v("Visual", _visual, Core::Json::Polymorph);
    }

    // A class of the model registry (Battlepass models).
    virtual std::string ModelType() const { return "BattlepassModel"; }

    void SetReference(BattlepassReference reference) { _reference = std::move(reference); }
    BattlepassRetention Retention() const { return _retention; }
    void SetRetention(BattlepassRetention retention) { _retention = retention; }
    const std::shared_ptr<BattlepassTiming>& Timing() const { return _timing; }
    void SetTiming(std::shared_ptr<BattlepassTiming> timing) { _timing = std::move(timing); }
    const std::shared_ptr<BattlepassSettings>& Settings() const { return _settings; }
    void SetSettings(std::shared_ptr<BattlepassSettings> settings) { _settings = std::move(settings); }
    const BattlepassBalance& Balance() const { return _balance; }
    BattlepassBalance& Balance() { return _balance; }
    const std::shared_ptr<BattlepassVisual>& Visual() const { return _visual; }
    void SetVisual(std::shared_ptr<BattlepassVisual> visual) { _visual = std::move(visual); }

    // The config the text describes; null, with the reason logged once, for text that does
    // not read or a balance that cannot run.
    static std::shared_ptr<BattlepassConfig> FromJson(std::string_view text);

protected:
    // FromJson for a config class derived from this one.
    template <class T>
    static std::shared_ptr<T> Read(std::string_view text);

private:
    // Logs why the text does not read.
    static void RefuseText(const std::exception& error);
    // The balance's problem logged, or true.
    static bool Accept(const BattlepassConfig& config);

    BattlepassRetention _retention = BattlepassRetention::KeepD30;
    std::shared_ptr<BattlepassTiming> _timing;
    std::shared_ptr<BattlepassSettings> _settings;
    BattlepassBalance _balance;
    std::shared_ptr<BattlepassVisual> _visual;
};

template <class T>
std::shared_ptr<T> BattlepassConfig::Read(std::string_view text) {
    std::shared_ptr<T> config;
    try {
        config = std::make_shared<T>(Core::Json::Json::Deserialize<T>(text));
    } catch (const std::exception& error) {
        RefuseText(error);
        return nullptr;
    }
    return Accept(*config) ? config : nullptr;
}

// The built-in passes, registered when the game leaves its boot state.
class BattlepassCatalog {
public:
    template <class V>
    void Describe(V& v) {
        v("Battlepass", _battlepass);
    }
    const std::vector<std::shared_ptr<BattlepassConfig>>& Battlepass() const { return _battlepass; }
    std::vector<std::shared_ptr<BattlepassConfig>>& Battlepass() { return _battlepass; }

private:
    std::vector<std::shared_ptr<BattlepassConfig>> _battlepass;
};

}  // namespace Game::Battlepass
