#pragma once

#include <string>

#include "Game/CoreKernel/FeatureUnlock/IFeatureUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {

// An unlock that a level presents in a window before play: its title and text keys.
class IPresentableUnlockConfig : public virtual Game::CoreKernel::FeatureUnlock::IFeatureUnlockConfig {
public:
    // Localisation key of the window title.
    virtual const std::string& Name() const = 0;
    // Localisation key of the window text; may be empty.
    virtual const std::string& Description() const = 0;
};

}  // namespace Game::Quillon::FeatureUnlock
