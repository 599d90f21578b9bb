#pragma once

#include <memory>
#include <string>

#include "Core/Common/Base/Properties.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Interface::Content {
class IContentModel;
}
namespace Core::Quorrel {
class Campaign;
}

namespace Game::ExportedContent {

// Reports a content step to analytics under the kind's event name ("lc_" + step, ...).
class ContentTracker : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetQAN(std::shared_ptr<Core::Analytics::QAN> qan) { _qan = std::move(qan); }

    virtual std::string GetEvent(const std::string& step) const = 0;

    // "campaign", "campaign_status", "type", "bundle", "bundle_generation", "bundle_version",
    // "status", "timer"; a property without a value is left out.
    void Track(const std::string& step, const Core::Interface::Content::IContentModel& model);
    // The first six, from the campaign.
    void Track(const std::string& step, const Core::Quorrel::Campaign& campaign);

    static Core::Common::Properties Properties(const Core::Quorrel::Campaign& campaign);

private:
    std::shared_ptr<Core::Analytics::QAN> _qan;
};

}  // namespace Game::ExportedContent
