#pragma once

namespace Core::GDPR {

// The consent window's template, built in code in the look of the game.
class GDPRTemplates {
public:
    GDPRTemplates() = delete;

    // Registers it under GDPRWindowModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Core::GDPR
