#pragma once

namespace Game::Quillon {

// Base of the mechanics' own configuration assets; the level binds each under its concrete
// type, so the base declares nothing.
class QuillonMechanicConfig {
public:
    virtual ~QuillonMechanicConfig() = 0;

protected:
    QuillonMechanicConfig() = default;
    QuillonMechanicConfig(const QuillonMechanicConfig&) = default;
    QuillonMechanicConfig& operator=(const QuillonMechanicConfig&) = default;
};

inline QuillonMechanicConfig::~QuillonMechanicConfig() = default;

}  // namespace Game::Quillon
