#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/Common/Base/Properties.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}

namespace Game::App::Trackers {

// Describes the device once per start ("user_environment"). On the desktop the graphics
// memory and shader level are unknown (0) and the density is the display's.
class EnvironmentTracker final : public Engine::Container::IInjectable,
                                 public ::Core::Events::HandlesEvents<EnvironmentTracker> {
public:
    static constexpr const char* EVENT = "user_environment";

    static void DeclareHandlers(::Core::Events::HandlerTable<EnvironmentTracker>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<::Core::Analytics::QAN> analytics) {
        _analytics = std::move(analytics);
    }

    void OnStartup();

    // The device's properties in the event's order.
    static ::Core::Common::Properties Describe();
    // The diagonal in inches; 0 without a density or when the result is not finite.
    static float ScreenSize(int width, int height, float dpi);
    // "English" for "en"; "Unknown" for a code the table does not hold.
    static std::string LanguageName(std::string_view code);

private:
    std::shared_ptr<::Core::Analytics::QAN> _analytics;
};

}  // namespace Game::App::Trackers
