#pragma once

#include <memory>

namespace Engine::Container {
class Container;
}
namespace Engine::Scene {
class GameObject;
}

namespace Game::Quillon {

class GoalsPanel;
class LevelTimerView;

// The level HUD's own views: the timer and the goals panel with the anchors the tutorial
// pointers look for ("level_timer", "level_main_goal", "tutorial_goals").
struct LevelHudViews {
    std::shared_ptr<LevelTimerView> timer;
    std::shared_ptr<GoalsPanel> goalsPanel;
};

// Builds the timer (top left) and the goals panel (top centre, under the HUD's top bar) under
// `hud`, an object stretched over the screen at the reference resolution. The views take their
// services when the container injects them: inject the HUD after the level scene's bindings.
LevelHudViews AddLevelHudViews(const std::shared_ptr<Engine::Scene::GameObject>& hud);

// The level scene's side of these views, before QuillonInstaller: the templates of the goal
// views and the notices, and the level notices on screen (countdown and text notices; the
// goals popup stays the stand-in until a real one is given to LevelStartNotices).
void BindLevelHudViews(Engine::Container::Container& container);

// Registers the goal view and notice templates (again after a registry reset).
void RegisterLevelHudTemplates();

}  // namespace Game::Quillon
