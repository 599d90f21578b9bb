#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

class QuillonGameContext;

// The one holder of the player's input vector in a level. Input while the board refuses
// interaction (a board-interaction restriction is held) is dropped without a word.
class JoystickController final : public IJoystickInput {
public:
    void Inject(Engine::Container::Injector& injector);
    void SetContext(std::shared_ptr<QuillonGameContext> context) { _context = std::move(context); }

    Engine::Scene::Vec2 Input() const override { return _inputVector; }
    // Raises OnInputChanged when notify is set, also when the vector stays the same.
    void SetInput(Engine::Scene::Vec2 input, bool notify) override;
    Engine::Runtime::Signal<Engine::Scene::Vec2>& OnInputChanged() override { return _changeInputVector; }

    // Vectors closer than 1e-5 are the same direction.
    static bool SameVector(Engine::Scene::Vec2 a, Engine::Scene::Vec2 b);

private:
    std::shared_ptr<QuillonGameContext> _context;
    Engine::Scene::Vec2 _inputVector{};
    Engine::Runtime::Signal<Engine::Scene::Vec2> _changeInputVector;
};

}  // namespace Game::Quillon
