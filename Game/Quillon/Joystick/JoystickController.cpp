/*
 * Stores the latest input vector and passes it to listeners, unless a restriction is held.
 */
#include "Game/Quillon/Joystick/JoystickController.h"

#include "Engine/Container/Injector.h"
#include "Game/Interface/Quillon/IBoardInteractionRestriction.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"

namespace Game::Quillon {

void JoystickController::Inject(Engine::Container::Injector& injector) {
    _context = injector.TryGet<QuillonGameContext>();
}

void JoystickController::SetInput(Engine::Scene::Vec2 input, bool notify) {
    // A refused call leaves the old vector in place, so a caller can compare Input() with what it
    // sent.
    if (_context && _context->IsRestricted<Game::Interface::Quillon::IBoardInteractionRestriction>()) return;
    _inputVector = input;
    if (notify) _changeInputVector.Invoke(_inputVector);
}

bool JoystickController::SameVector(Engine::Scene::Vec2 a, Engine::Scene::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Squared lengths are compared, which spares a square root: 1e-5 squared is 1e-10.
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace Game::Quillon
