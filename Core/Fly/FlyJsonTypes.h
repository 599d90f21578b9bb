#pragma once

namespace Core::Fly {

// Registers the fly processor and projectile entry kinds that documents may name; once per process.
class FlyJsonTypes {
public:
    FlyJsonTypes() = delete;
    static void Register();
};

}  // namespace Core::Fly
