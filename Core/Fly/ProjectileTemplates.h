#pragma once

namespace Core::Fly {

// The projectile templates of the kit, built in code in the look of the game.
class ProjectileTemplates {
public:
    static constexpr const char* Item = "Fly/ItemProjectile";

    ProjectileTemplates() = delete;
    // Registers the item projectile under Item (again after a registry reset): the flown
    // item's icon, 112 px at the reference resolution, that fades in and lands centred.
    static void Register();
};

}  // namespace Core::Fly
