#pragma once

#include <memory>
#include <utility>

#include "Core/Advert/AdvertPlacement.h"
#include "Core/Interface/Advert/ExtraShelfPlacementConfig.h"

namespace Core::Advert {

// The extra shelf's rewarded placement: a plain rewarded placement that keeps its config's
// settings for whoever offers the shelf.
class ExtraShelfPlacement final : public AdvertPlacement {
public:
    ExtraShelfPlacement(const Core::Interface::Advert::ExtraShelfPlacementConfig& config,
                        std::shared_ptr<const AdvertContext> context)
        : AdvertPlacement(config, std::move(context)),
          _boardEmptySpacePercent(config.BoardEmptySpacePercent),
          _duration(config.Duration),
          _moveToActivate(config.MoveToActivate) {}

    float BoardEmptySpacePercent() const { return _boardEmptySpacePercent; }
    int Duration() const { return _duration; }
    int MoveToActivate() const { return _moveToActivate; }

private:
    float _boardEmptySpacePercent;
    int _duration;
    int _moveToActivate;
};

}  // namespace Core::Advert
