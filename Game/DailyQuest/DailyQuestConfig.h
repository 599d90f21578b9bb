#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/RemoteConfig/RemoteConfig.h"
#include "Core/RemoteConfig/RemoteConfigSettings.h"
#include "Game/DailyQuest/DailyQuestProfile.h"

namespace Game::DailyQuest {

// What a quest counts; "Kind" names one of the game's task kinds.
struct QuestTaskConfig {
    std::string Kind;
    Core::Interface::Items::ItemReference Item;
    std::string EventName;
    Core::Interface::Requirements::RequirementList Requirement;

    template <class V>
    void Describe(V& v) {
        v("Kind", Kind);
        v("Item", Item);
        v("EventName", EventName);
        v("Requirement", Requirement, Core::Interface::Requirements::JsonConverterRequirementList());
    }
};

// One quest of the catalogue: its task, a target per difficulty and its text.
struct QuestConfig {
    std::string Reference;
    std::string Name;
    std::string Icon;
    QuestTaskConfig Task;
    std::int32_t _easyTarget = 1;
    std::int32_t _commonTarget = 1;
    std::int32_t _mediumTarget = 1;
    std::int32_t _hardTarget = 1;
    std::string Locale;

    std::int32_t GetTarget(QuestDifficulty difficulty) const;

    template <class V>
    void Describe(V& v) {
        v("Reference", Reference);
        v("Name", Name);
        v("Icon", Icon);
        v("Task", Task);
        v("_easyTarget", _easyTarget);
        v("_commonTarget", _commonTarget);
        v("_mediumTarget", _mediumTarget);
        v("_hardTarget", _hardTarget);
        v("Locale", Locale);
    }
};

struct QuestData {
    std::string Quest;
    std::int32_t Difficulty = 0;

    template <class V>
    void Describe(V& v) {
        v("Quest", Quest);
        v("Difficulty", Difficulty);
    }
};

struct QuestPoolData {
    std::vector<QuestData> Quests;

    template <class V>
    void Describe(V& v) {
        v("Quests", Quests);
    }
};

struct ThresholdData {
    std::int32_t Value = 0;
    std::vector<Core::Interface::Items::PackPtr> Reward;

    template <class V>
    void Describe(V& v) {
        v("Value", Value);
        v("Reward", Reward, Core::Json::Polymorph);
    }
};

// The rotating quest sets, the points per difficulty and the day's thresholds. A configuration
// the roll cannot run on (no pool, an empty pool, a cap below 1) is refused where it is read.
class DailyQuestConfig final : public Core::RemoteConfig::RemoteConfig<DailyQuestConfig> {
public:
    Core::Interface::Requirements::RequirementList ActivateRequirements;
    std::int64_t RewardsSaveDuration = 0;
    bool AlwaysResetAutoCooldown = false;
    std::int32_t _easyReward = 0;
    std::int32_t _commonReward = 0;
    std::int32_t _mediumReward = 0;
    std::int32_t _hardReward = 0;
    std::vector<std::string> AllQuests;
    std::vector<QuestPoolData> QuestPool;
    std::vector<ThresholdData> RewardThresholds;
    std::int32_t PointsCap = 1;
    Core::Interface::Items::ItemReference PointItem;

    std::int32_t GetReward(QuestDifficulty difficulty) const;
    std::optional<std::string> Check() const;

    template <class V>
    void Describe(V& v) {
        HashObject::Describe(v);
        v("ActivateRequirements", ActivateRequirements,
          Core::Interface::Requirements::JsonConverterRequirementList());
        v("RewardsSaveDuration", RewardsSaveDuration);
        v("AlwaysResetAutoCooldown", AlwaysResetAutoCooldown);
        v("_easyReward", _easyReward);
        v("_commonReward", _commonReward);
        v("_mediumReward", _mediumReward);
        v("_hardReward", _hardReward);
        v("AllQuests", AllQuests);
        v("QuestPool", QuestPool);
        v("RewardThresholds", RewardThresholds);
        v("PointsCap", PointsCap);
        v("PointItem", PointItem);
    }
};

// The daily quest asset ("DailyQuest/DailyQuestSettings"): the configuration (remote key
// "DailyQuestConfig:DailyQuestSettings"), the HUD widget and the quest catalogue, which only the
// asset holds, so a remote override keeps them.
class DailyQuestSettings final : public Core::RemoteConfig::RemoteConfigSettings<DailyQuestConfig> {
public:
    static constexpr const char* Address = "DailyQuest/DailyQuestSettings";

    std::string Key() const override { return RemoteConfigSettings::Key() + ":DailyQuestSettings"; }
    const std::string& Widget() const { return _widget; }
    // The catalogue's quest of a reference; null when there is none.
    const QuestConfig* FindQuest(const std::string& reference) const;

    // Throws for text that does not read or a configuration that Check refuses.
    static std::shared_ptr<DailyQuestSettings> FromJson(std::string_view text);
    static std::shared_ptr<DailyQuestSettings> FromAsset(const std::string& address = Address);

    template <class V>
    void Describe(V& v) {
        RemoteConfigSettings::Describe(v);
        v("Widget", _widget);
        v("Quests", _quests);
    }

private:
    std::string _widget;
    std::vector<QuestConfig> _quests;
};

}  // namespace Game::DailyQuest
