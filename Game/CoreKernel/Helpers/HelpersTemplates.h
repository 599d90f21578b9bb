#pragma once

namespace Game::CoreKernel::Helpers {

// The helpers kit's views built in code in the look of the game's windows: the buy and
// unlock windows, the helper button, the lock button and a booster icon.
class HelpersTemplates {
public:
    static constexpr const char* HelperButtonAddress = "Helpers/HelperButton";
    static constexpr const char* LockButtonAddress = "Helpers/LockButton";
    static constexpr const char* BoosterIconAddress = "Helpers/BoosterIcon";

    HelpersTemplates() = delete;

    // Registers every template (again after a registry reset); the windows under their models'
    // addresses.
    static void Register();
};

}  // namespace Game::CoreKernel::Helpers
