#pragma once

#include <memory>
#include <string>

#include "Core/Advert/AdvertContext.h"
#include "Core/Interface/Advert/AdvertPlacementConfig.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Advert {

// A full-screen placement (rewarded or interstitial) over the ad mediation. A watch ends
// from the mediation's own callbacks for this placement's ad unit, delivered on the main
// thread: Success when the rewarded callback of this watch arrived before the close (an
// interstitial succeeds when it closes), Dismiss when a rewarded ad closed without it,
// Failure when the ad did not show. One watch at a time; it completes once.
class AdvertPlacement : public Core::Interface::Advert::IAdvertPlacement,
                        public std::enable_shared_from_this<AdvertPlacement> {
public:
    AdvertPlacement(Core::Interface::Advert::AdvertPlacementConfig config,
                    std::shared_ptr<const AdvertContext> context);

    const std::string& ID() const override { return _config.ID; }
    Core::Interface::Advert::AdvertType AdvertType() const override { return _config.AdvertType; }
    const Core::Interface::Advert::AdvertPlacementConfig& Config() const { return _config; }
    bool IsReady() const override;
    bool IsReady(Core::Interface::Advert::AdvertStatus& status) const override;
    void Display(Core::Interface::Advert::AdvertStatus status) override;
    Engine::Tasks::Task<Core::Interface::Advert::AdvertResult> Watch() override;
    bool Watching() const { return _watching; }

    // Asks the mediation for this placement's next ad (after start and after each show).
    void Load();
    // Ends a running watch as a Failure (the ad system goes away: no callback will come).
    void Abort();

private:
    // One watch's view of the callbacks; the handlers hold it weakly, so a late callback of
    // an ended watch finds nothing.
    struct WatchState {
        bool rewarded = false;
        Engine::Tasks::CompletionSource<Core::Interface::Advert::AdvertResult> done;
    };

    Core::Interface::Advert::AdvertStatus CurrentStatus() const;

    Core::Interface::Advert::AdvertPlacementConfig _config;
    std::shared_ptr<const AdvertContext> _context;
    bool _watching = false;
    std::weak_ptr<WatchState> _current;
};

}  // namespace Core::Advert
