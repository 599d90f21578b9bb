#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Math.h"

namespace Core::UI {
class DynamicLayout;
}
namespace Engine::Scene {
class GameObject;
}

namespace Core::Rewards {

// The reward screen's template (RewardScreenModel::DefaultTemplate), its entry templates and
// the default reward tooltip content, built in code.
class RewardTemplates {
public:
    RewardTemplates() = delete;

    static constexpr const char* EntryAddress = "RewardEntryView";
    static constexpr const char* SpecialEntryAddress = "RewardEntryViewSpecial";

    static void Register();
    static void Unregister();

    // `rows` hidden rows of entry slots under `parent`, stacked from the top and each centred,
    // `perRow` entries to a row before the next one is used (the reward windows' layout).
    static std::shared_ptr<Core::UI::DynamicLayout> EntryRows(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, const std::string& name,
        Engine::Scene::Vec2 position, float width, int rows, float rowHeight, int perRow);
};

}  // namespace Core::Rewards
