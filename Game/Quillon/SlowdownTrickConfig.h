#pragma once

#include <optional>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Game/Interface/Quillon/TrickConfigData.h"

namespace Game::Quillon {

// The numbers of the slowdown trick: everything but the cleaner piece runs at Ratio for
// Duration seconds.
class SlowdownTrickConfig : public Game::Interface::Quillon::TrickConfigData {
public:
    SlowdownTrickConfig();

    float Ratio = 0.8f;
    // Duration in seconds.
    int Duration = 30;
    std::optional<Core::Interface::Audio::AudioReference> UseSound;
};

}  // namespace Game::Quillon
