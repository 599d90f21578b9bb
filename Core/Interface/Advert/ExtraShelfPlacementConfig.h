#pragma once

#include "Core/Interface/Advert/AdvertPlacementConfig.h"

namespace Core::Interface::Advert {

// The rewarded placement of the extra shelf ("__type" "ExtraShelfPlacementConfig"): its kind is
// always ExtraShelfPlacement and its ad type Rewarded, whatever the entry says. The three
// settings travel with the placement; nothing in the game reads them yet.
struct ExtraShelfPlacementConfig final : public AdvertPlacementConfig {
    static constexpr const char* Kind = "ExtraShelfPlacement";

    float BoardEmptySpacePercent = 0.f;
    int Duration = 0;
    int MoveToActivate = 0;

    ExtraShelfPlacementConfig() {
        PlacementType = Kind;
        AdvertType = Advert::AdvertType::Rewarded;
    }

    template <class V>
    void Describe(V& v) {
        AdvertPlacementConfig::Describe(v);
        v("BoardEmptySpacePercent", BoardEmptySpacePercent);
        v("Duration", Duration);
        v("MoveToActivate", MoveToActivate);
        if constexpr (V::IsReading) {
            PlacementType = Kind;
            AdvertType = Advert::AdvertType::Rewarded;
        }
    }
};

}  // namespace Core::Interface::Advert
