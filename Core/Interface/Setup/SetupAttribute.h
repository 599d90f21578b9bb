#pragma once

#include <concepts>
#include <vector>

#include "Core/Interface/Setup/SetupID.h"

namespace Core::Interface::Setup {

// What a setupable class grants when its set-up succeeds, and what must be granted before
// its set-up may start. A class declares it with a static function:
//
//     class ProfileLoader : public ISetupable {
//     public:
//         static SetupAttribute SetupDeclaration() { return {{SetupID::Profile}, {}}; }
//     };
struct SetupAttribute {
    std::vector<SetupID> Grant;
    std::vector<SetupID> Dependency;
};

// A class that declares its set-up ids. Registering any other class does not compile.
template <class T>
concept DeclaresSetup = requires {
    { T::SetupDeclaration() } -> std::convertible_to<SetupAttribute>;
};

}  // namespace Core::Interface::Setup
