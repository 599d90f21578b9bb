#pragma once

#include <string_view>
#include <vector>

#include "Core/Interface/Advert/AdvertPlacementConfig.h"

namespace Core::Advert {

// The applied ad configuration: one config per placement.
struct AdvertConfig {
    std::vector<Core::Interface::Advert::AdvertPlacementConfig> Placements;

    template <class V>
    void Describe(V& v) {
        v("Placements", Placements);
    }

    // Throws on text that does not read.
    static AdvertConfig FromJson(std::string_view text);
};

}  // namespace Core::Advert
