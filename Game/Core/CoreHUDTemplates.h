#pragma once

#include <functional>
#include <memory>

namespace Engine::Scene {
class GameObject;
}

namespace Game::LevelPlay {

// The named places of the level HUD that other modules fill (all under the HUD's root, at
// the reference resolution 1080 x 1920):
//  - TopBar: the pause and restart buttons, the level number, the lives and shop buttons;
//  - TimerSlot: 320 x 110, centred under the top bar, for the level timer, between the coins
//    and lives counters;
//  - GoalsSlot: 984 x 210, under the timer slot, for the goals panel;
//  - BoardArea: the rest down to the bottom bar; the board is fitted under it;
//  - BottomBar: 984 x 180 along the bottom, for boosters and hints.
struct CoreHUDSlots {
    std::shared_ptr<Engine::Scene::GameObject> Root;
    std::shared_ptr<Engine::Scene::GameObject> TopBar;
    std::shared_ptr<Engine::Scene::GameObject> TimerSlot;
    std::shared_ptr<Engine::Scene::GameObject> GoalsSlot;
    std::shared_ptr<Engine::Scene::GameObject> BoardArea;
    std::shared_ptr<Engine::Scene::GameObject> BottomBar;
};

// The level HUD's template, built in code in the look of the game.
class CoreHUDTemplates {
public:
    static constexpr const char* Address = "HUD/Core";
    // The key of the level number text (its one parameter is the number).
    static constexpr const char* LevelKey = "core.hud.level";

    CoreHUDTemplates() = delete;

    // Registers the HUD under Address (again after a registry reset).
    static void Register();
    // Adds views to every HUD built from now on, in the order the parts were added; a part
    // builds its objects under the slots. The parts stay until ClearParts.
    using Part = std::function<void(const CoreHUDSlots&)>;
    static void AddPart(Part part);
    static void ClearParts();

    // The HUD's tree (what the registered template builds).
    static std::shared_ptr<Engine::Scene::GameObject> Build();
};

}  // namespace Game::LevelPlay
