/*
 * Builds the tutorial controls from the manager of the current scene, found through the container
 * context. The callbacks hold weak pointers to manager and descriptors, so a list that outlives
 * its scene keeps neither alive, and a button whose target is gone just closes the panel. The
 * switch is static state of the manager and works without a scene.
 */
#include "Game/Tutorial/TutorialCheatsProvider.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Group.h"
#include "Core/Events/ContainerContext.h"
#include "Engine/Container/Container.h"
#include "Game/Tutorial/TutorialManager.h"

namespace Game::Tutorial {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;

std::shared_ptr<TutorialManager> TutorialCheatsProvider::Manager() {
    // No container or no bound manager both give null, which the callers have to expect.
    const auto scene = Core::Events::ContainerContext::Instance().Container();
    return scene ? scene->TryResolve<TutorialManager>() : nullptr;
}

std::vector<Core::Admin::CheatList> TutorialCheatsProvider::Cheats() {
    const auto manager = Manager();
    const std::weak_ptr<TutorialManager> weak = manager;
    std::vector<std::shared_ptr<CheatItem>> items;
    items.push_back(
        std::make_shared<Core::Admin::Checkbox>("Enabled", TutorialManager::IsEnabled(), [weak](bool value) {
            // Turning the switch off also ends the live scripts; turning it on registers nothing
            // in the present scene, since the manager reads the switch in Inject.
            TutorialManager::SetIsEnabled(value);
            if (!value) {
                if (const auto held = weak.lock()) held->TerminateAll();
            }
            return TutorialManager::IsEnabled();
        }));
    items.push_back(std::make_shared<Core::Admin::Button>("Skip", [weak] {
        if (const auto held = weak.lock()) held->SkipRunning();
        return CheatAction::Hide;
    }));
    items.push_back(std::make_shared<Core::Admin::Button>("Complete All", [weak] {
        if (const auto held = weak.lock()) held->CompleteAll();
        return CheatAction::Hide;
    }));
    std::vector<std::shared_ptr<CheatItem>> reset;
    if (manager) {
        std::vector<TutorialManager::DescriptorPtr> descriptors = manager->GetActiveTutorials();
        const auto completed = manager->GetCompletedTutorials();
        descriptors.insert(descriptors.end(), completed.begin(), completed.end());
        for (const auto& descriptor : descriptors) {
            const std::weak_ptr<TutorialScriptDescriptor> target = descriptor;
            reset.push_back(std::make_shared<Core::Admin::Button>(descriptor->Name(), [weak, target] {
                const auto held = weak.lock();
                const auto restarted = target.lock();
                // Someone else may still hold a manager that is already disposed, and
                // RestartTutorial throws on such a one.
                if (held && restarted && !held->IsDisposed()) held->RestartTutorial(restarted);
                return CheatAction::Hide;
            }));
        }
    }
    auto group = std::make_shared<Core::Admin::GroupV>(std::move(reset));
    group->SetTitle("Reset");
    items.push_back(std::move(group));
    return {Core::Admin::CheatList("Tutorial", std::move(items), 0)};
}

}  // namespace Game::Tutorial
