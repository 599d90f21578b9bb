#pragma once

#include <memory>

#include "Core/Advert/AdvertPlacement.h"
#include "Core/Interface/Advert/BattlepassPlacementConfig.h"

namespace Core::Advert {

// The season pass's rewarded placement: a plain rewarded placement of its own kind.
class BattlepassPlacement final : public AdvertPlacement {
public:
    BattlepassPlacement(const Core::Interface::Advert::BattlepassPlacementConfig& config,
                        std::shared_ptr<const AdvertContext> context)
        : AdvertPlacement(config, std::move(context)) {}
};

}  // namespace Core::Advert
