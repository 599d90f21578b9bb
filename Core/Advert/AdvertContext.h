#pragma once

#include <memory>
#include <string>

namespace Core::Analytics {
class QAN;
}
namespace Core::Events {
class EventDispatcher;
}
namespace Core::Requirements {
class RequirementChecker;
}
namespace Engine::Sdk {
class AdMediation;
}

namespace Core::Advert {

class AdvertJournalKeeper;

// What every placement of one ad system shares. Checker and Analytics may be null (no
// display requirement is then checked, nothing is tracked).
struct AdvertContext {
    std::shared_ptr<Engine::Sdk::AdMediation> Mediation;
    std::shared_ptr<AdvertJournalKeeper> Journal;
    std::shared_ptr<Core::Events::EventDispatcher> Dispatcher;
    std::shared_ptr<Core::Requirements::RequirementChecker> Checker;
    std::shared_ptr<Core::Analytics::QAN> Analytics;
    // The player's segment, tracked with each display.
    std::string Segment = "default";
    // No ad shows (the automation's "no_ads", the device switch).
    bool Disabled = false;
};

}  // namespace Core::Advert
