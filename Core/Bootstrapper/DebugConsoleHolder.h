#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Sdk/DebugConsole.h"

namespace Core::Bootstrapper {

// Keeps the in-game log console of debug and admin builds alive on its scene object.
class DebugConsoleHolder final : public Engine::Scene::Component {
public:
    Engine::Sdk::DebugConsole& Console() { return _console; }

private:
    Engine::Sdk::DebugConsole _console;
};

}  // namespace Core::Bootstrapper
