#pragma once

#include <optional>
#include <string>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Game/CoreKernel/Tricks/GenericTrickConfigData.h"
#include "Game/Quillon/Manager/SlowdownTrickHandler.h"

namespace Game::Quillon {

// The numbers of the slowdown trick: everything but the cleaner piece runs at Ratio for
// Duration seconds.
class SlowdownTrickConfig : public Game::CoreKernel::Tricks::GenericTrickConfigData<SlowdownTrickHandler> {
public:
    static constexpr const char* SOURCE = "trick_slowdown";

    std::string AnalyticSourceName() const override { return SOURCE; }

    float Ratio = 0.8f;
    // Duration in seconds.
    int Duration = 30;
    std::optional<Core::Interface::Audio::AudioReference> UseSound;

    template <class V>
    void Describe(V& v) {
        GenericTrickConfigData::Describe(v);
        v("_ratio", Ratio);
        v("_duration", Duration);
        v("_useSound", UseSound);
    }
};

}  // namespace Game::Quillon
