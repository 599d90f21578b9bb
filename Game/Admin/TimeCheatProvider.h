#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace Core::Admin {
class GroupV;
class Text;
}  // namespace Core::Admin
namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::Admin {

// The game clock in the "!General" list: game time, real time and the time-lapse offset
// (refreshed every scaled second while the provider lives), steps of the offset forward and
// back, its reset, and the engine's time scale. The offset is kept in the profile, so it
// survives a restart. Main thread only.
class TimeCheatProvider final : public Core::Admin::ICheatProvider,
                                public Engine::Container::IInjectable,
                                public Engine::Container::IDisposable,
                                public std::enable_shared_from_this<TimeCheatProvider> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return -8; }

    // Sets the offset, stores it in the profile, announces it and refreshes the texts.
    void SetTimelapse(std::int64_t seconds);
    void Refresh();
    // "+" or "-" and the offset's magnitude as days:hours:minutes:seconds.
    static std::string TimelapseText(std::int64_t seconds);

    const std::shared_ptr<Core::Admin::Text>& GameTime() const { return _gametime; }
    const std::shared_ptr<Core::Admin::Text>& RealTime() const { return _realtime; }
    const std::shared_ptr<Core::Admin::Text>& Timelapse() const { return _timelapse; }

private:
    void Build();

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<Core::Admin::Text> _gametime;
    std::shared_ptr<Core::Admin::Text> _realtime;
    std::shared_ptr<Core::Admin::Text> _timelapse;
    std::shared_ptr<Core::Admin::GroupV> _panel;
    Engine::Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Game::Admin
