/*
 * Tells whether a screen point is covered by the UI, by testing the layer of every raycast hit
 * against a one-bit mask.
 */
#include "Game/Quillon/Joystick/BoardRaycastManager.h"

#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectLayers.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UISystem.h"

namespace Game::Quillon {

BoardRaycastManager::BoardRaycastManager()
    : _raycaster([](Engine::Scene::Vec2 screen) -> std::optional<std::vector<Engine::UI::RaycastResult>> {
          if (!Engine::UI::EventSystem::Current().Enabled()) return std::nullopt;
          return Engine::UI::UISystem::Instance().RaycastAll(screen);
      }) {}

int BoardRaycastManager::NameToLayer(std::string_view name) {
    return Engine::Scene::ObjectLayers::NameToLayer(name);
}

std::uint32_t BoardRaycastManager::UILayerMask() {
    // Zero also means "not resolved yet": a name that yields no layer is looked up again on the
    // next query, and until then no hit blocks.
    if (_uiLayerMask == 0) {
        const int layer = NameToLayer(UILayerName);
        if (layer >= 0) _uiLayerMask = 1u << static_cast<unsigned>(layer);
    }
    return _uiLayerMask;
}

bool BoardRaycastManager::IsRaycastBlocked(Engine::Scene::Vec2 screenPosition) {
    auto hits = _raycaster ? _raycaster(screenPosition) : std::nullopt;
    // No answer blocks the press, whereas an empty list of hits lets it through.
    if (!hits) return true;
    RaycastResults.clear();
    RaycastResults.swap(*hits);
    const std::uint32_t mask = UILayerMask();
    for (const auto& hit : RaycastResults) {
        const int layer = hit.gameObject ? hit.gameObject->Layer() : hit.layer;
        // The range check comes before the shift, because shifting a 32-bit value by a negative
        // count or by 32 and more is undefined.
        if (layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0) return true;
    }
    return false;
}

}  // namespace Game::Quillon
