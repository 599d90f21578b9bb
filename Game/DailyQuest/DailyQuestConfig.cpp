/*
 * Picks per-difficulty values, finds catalogue quests, and loads the daily quest settings.
 * FromAsset hands the asset's text to FromJson, which refuses a configuration that Check finds
 * unusable, so settings that FromJson returns have passed it.
 */
#include "Game/DailyQuest/DailyQuestConfig.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Core/Items/ItemTypes.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Engine/Assets/ConfigText.h"

namespace Game::DailyQuest {

namespace {

// Easy has no case of its own: it shares the default with values outside the enum. Targets 5, 10,
// 15, 20 give 15 for Medium and 5 for an unknown difficulty.
template <class T>
T ByDifficulty(QuestDifficulty difficulty, T easy, T common, T medium, T hard) {
    switch (difficulty) {
        case QuestDifficulty::Common:
            return common;
        case QuestDifficulty::Medium:
            return medium;
        case QuestDifficulty::Hard:
            return hard;
        default:
            return easy;
    }
}

}  // namespace

std::int32_t QuestConfig::GetTarget(QuestDifficulty difficulty) const {
    return ByDifficulty(difficulty, _easyTarget, _commonTarget, _mediumTarget, _hardTarget);
}

std::int32_t DailyQuestConfig::GetReward(QuestDifficulty difficulty) const {
    return ByDifficulty(difficulty, _easyReward, _commonReward, _mediumReward, _hardReward);
}

// Returns the first problem found, or nullopt. Pool numbers count from 0, so an empty second pool
// is reported as pool 1.
std::optional<std::string> DailyQuestConfig::Check() const {
    if (PointsCap < 1) return "the points cap is below 1";
    if (QuestPool.empty()) return "there is no quest pool";
    for (std::size_t i = 0; i < QuestPool.size(); ++i)
        if (QuestPool[i].Quests.empty()) return fmt::format("quest pool {} is empty", i);
    if (PointItem.AssetGUID().empty()) return "there is no point item";
    return std::nullopt;
}

// With duplicate references the first quest wins. The pointer leads into this object's own list,
// so the caller must keep the settings alive while using it.
const QuestConfig* DailyQuestSettings::FindQuest(const std::string& reference) const {
    for (const auto& quest : _quests)
        if (quest.Reference == reference) return &quest;
    return nullptr;
}

std::shared_ptr<DailyQuestSettings> DailyQuestSettings::FromJson(std::string_view text) {
    // Item and requirement types must be registered before parsing, as rewards and requirements
    // are polymorphic in the JSON.
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    auto settings =
        std::make_shared<DailyQuestSettings>(Core::Json::Json::Deserialize<DailyQuestSettings>(text));
    if (auto error = settings->Defaults().Check()) throw std::runtime_error(*error);
    return settings;
}

std::shared_ptr<DailyQuestSettings> DailyQuestSettings::FromAsset(const std::string& address) {
    return Engine::Assets::ReadSettings(address, "[DailyQuest]", true, std::shared_ptr<DailyQuestSettings>{},
                                        [](const std::string& text) { return FromJson(text); });
}

}  // namespace Game::DailyQuest
