/*
 * Reads the engine's input singleton and hands its touches on as wrapped copies, a count or a mean
 * position, keeping no state between calls.
 */
#include "Game/TouchInputController/TouchWrapper.h"

#include "Engine/Input/Input.h"

namespace Game::TouchInputController {

int TouchWrapper::TouchCount() {
    return Engine::Input::Input::Instance().TouchCount();
}

std::optional<WrappedTouch> TouchWrapper::Touch0() {
    const auto& input = Engine::Input::Input::Instance();
    // Index 0 exists only while there is a touch, so the count is tested first.
    if (input.TouchCount() == 0) return std::nullopt;
    return WrappedTouch::FromTouch(input.GetTouch(0));
}

std::vector<WrappedTouch> TouchWrapper::Touches() {
    std::vector<WrappedTouch> touches;
    for (const auto& touch : Engine::Input::Input::Instance().Touches())
        touches.push_back(WrappedTouch::FromTouch(touch));
    return touches;
}

Engine::Scene::Vec2 TouchWrapper::AverageTouchPos() {
    const auto& touches = Engine::Input::Input::Instance().Touches();
    // Without this the division below would be by zero.
    if (touches.empty()) return {};
    Engine::Scene::Vec2 sum{};
    for (const auto& touch : touches) {
        sum.x += touch.position.x;
        sum.y += touch.position.y;
    }
    // Touches at (100, 200) and (300, 400) give (200, 300).
    const auto count = static_cast<float>(touches.size());
    return {sum.x / count, sum.y / count};
}

}  // namespace Game::TouchInputController
