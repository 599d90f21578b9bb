#pragma once

#include <string>
#include <typeinfo>

#include "Engine/Tasks/Task.h"

namespace Core::Interface::GameState {

// What a game state needs of the HUD service of the UI framework: one HUD per state,
// created from its template, shown after entry and hidden and removed on exit. Optional:
// a state without one shows no HUD.
class IHUDManager {
public:
    virtual ~IHUDManager() = default;

    template <class THUD>
    Engine::Tasks::Task<> CreateHUD(std::string templateGuid) {
        return CreateHUD(typeid(THUD), std::move(templateGuid));
    }

    // Creates the HUD of that class from the template; logs "HUD is already exists!" instead
    // when a HUD exists.
    virtual Engine::Tasks::Task<> CreateHUD(const std::type_info& hudType, std::string templateGuid) = 0;
    virtual Engine::Tasks::Task<> Show() = 0;
    virtual Engine::Tasks::Task<> Hide() = 0;
    virtual void RemoveHUD() = 0;
};

}  // namespace Core::Interface::GameState
