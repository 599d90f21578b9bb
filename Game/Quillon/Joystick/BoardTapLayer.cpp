/*
 * Turns the start of a press into a tap signal that carries a world position. The frame update
 * reads the press, and Press filters it by the area's bounds and then by the UI before raising the
 * signal.
 */
#include "Game/Quillon/Joystick/BoardTapLayer.h"

#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Game/Quillon/Joystick/BoardRaycastManager.h"

namespace Game::Quillon {

void BoardTapLayer::Inject(Engine::Container::Injector& injector) {
    _camera = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
    _raycast = injector.Get<BoardRaycastManager>();
}

Engine::Scene::Vec3 BoardTapLayer::WorldPointerPosition(Engine::Scene::Vec2 screen) const {
    // Without a camera the screen coordinates pass through as world coordinates.
    if (!_camera) return {screen.x, screen.y, 0.f};
    auto world = _camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    world.z = 0.f;
    return world;
}

void BoardTapLayer::Press(Engine::Scene::Vec2 screen) {
    const auto world = WorldPointerPosition(screen);
    if (_area) {
        const auto bounds = _area->WorldBounds();
        const auto min = bounds.Min(), max = bounds.Max();
        // Edges count as inside. An area without tiles refuses every press, while no area at all
        // skips this test.
        if (_area->TileCount() == 0 || world.x < min.x || world.x > max.x || world.y < min.y ||
            world.y > max.y)
            return;
    }
    if (!_raycast || _raycast->IsRaycastBlocked(screen)) return;
    _onTap.Invoke(world);
}

void BoardTapLayer::Update() {
    Engine::Scene::Vec2 screen{};
    if (_pressSource) {
        // A replaced source is the sole one: when it reports nothing, the mouse is not asked.
        if (_pressSource(screen)) Press(screen);
        return;
    }
    auto& input = Engine::Input::Input::Instance();
    if (!input.GetMouseButtonDown(0)) return;
    const auto position = input.MousePosition();
    Press({position.x, position.y});
}

}  // namespace Game::Quillon
