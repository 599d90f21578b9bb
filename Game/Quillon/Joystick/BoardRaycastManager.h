#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Engine/UI/EventInterfaces.h"

namespace Game::Quillon {

// Decides whether a press should stay off the board: it lands on the UI (an object on the
// layer named "UI"), or there is no UI event system to ask. One per level container.
class BoardRaycastManager {
public:
    static constexpr std::string_view UILayerName = "UI";
    // Every UI hit under a screen point; none when there is no UI event system.
    using Raycaster =
        std::function<std::optional<std::vector<Engine::UI::RaycastResult>>(Engine::Scene::Vec2)>;

    // The engine's UI system, missing while its event system is switched off.
    BoardRaycastManager();
    explicit BoardRaycastManager(Raycaster raycaster) : _raycaster(std::move(raycaster)) {}

    bool IsRaycastBlocked(Engine::Scene::Vec2 screenPosition);

    // The engine's object layer of the name.
    static int NameToLayer(std::string_view name);

private:
    std::uint32_t UILayerMask();

    Raycaster _raycaster;
    // Worked out on first use and kept while it is not zero.
    std::uint32_t _uiLayerMask = 0;
    // Reused by every query.
    static inline std::vector<Engine::UI::RaycastResult> RaycastResults;
};

}  // namespace Game::Quillon
