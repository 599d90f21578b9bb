#pragma once

#include <string>

#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Interface/Advert/AdvertType.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Advert {

// One registered ad placement. Watch completes when the ad has closed; Success only when
// this watch earned its reward. The caller grants the reward, never the placement.
class IAdvertPlacement {
public:
    virtual ~IAdvertPlacement() = default;

    virtual const std::string& ID() const = 0;
    virtual Advert::AdvertType AdvertType() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsReady(AdvertStatus& status) const = 0;
    // Records that the placement's offer was shown to the player.
    virtual void Display(AdvertStatus status) = 0;
    virtual Engine::Tasks::Task<AdvertResult> Watch() = 0;
};

}  // namespace Core::Interface::Advert
