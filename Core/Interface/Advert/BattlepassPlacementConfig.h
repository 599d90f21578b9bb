#pragma once

#include "Core/Interface/Advert/AdvertPlacementConfig.h"

namespace Core::Interface::Advert {

// The season pass's rewarded placement ("__type" "BattlepassPlacementConfig"), the one its ad
// cells are watched through (the balance's AdPlacementId names it): its kind is always
// BattlepassPlacement and its ad type Rewarded, whatever the entry says.
struct BattlepassPlacementConfig final : public AdvertPlacementConfig {
    static constexpr const char* Kind = "BattlepassPlacement";

    BattlepassPlacementConfig() {
        PlacementType = Kind;
        AdvertType = Advert::AdvertType::Rewarded;
    }

    template <class V>
    void Describe(V& v) {
        AdvertPlacementConfig::Describe(v);
        if constexpr (V::IsReading) {
            PlacementType = Kind;
            AdvertType = Advert::AdvertType::Rewarded;
        }
    }
};

}  // namespace Core::Interface::Advert
