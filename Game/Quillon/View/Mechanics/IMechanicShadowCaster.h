#pragma once

#include "Game/Quillon/View/Mechanics/ShadowType.h"

namespace Game::Quillon {

// A mechanic view with a shadow tile painted under its cell.
class IMechanicShadowCaster {
public:
    virtual ~IMechanicShadowCaster() = default;
    virtual Game::Quillon::ShadowType ShadowType() const = 0;
};

}  // namespace Game::Quillon
