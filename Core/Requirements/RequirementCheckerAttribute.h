#pragma once

#include <typeinfo>
#include <vector>

namespace Core::Requirements {

// Marks a checker class that no project-wide installer should create as such: with
// Autoinstall it is created by the project installer (empty Scope) or by the scene installer
// of each listed game-state class; without, by no installer at all.
struct RequirementCheckerAttribute {
    bool Autoinstall = false;
    std::vector<const std::type_info*> Scope;

    RequirementCheckerAttribute() = default;
    explicit RequirementCheckerAttribute(bool autoinstall, std::vector<const std::type_info*> scope = {})
        : Autoinstall(autoinstall), Scope(std::move(scope)) {}
};

}  // namespace Core::Requirements
