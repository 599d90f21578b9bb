/*
 * Turns a step of a campaign or a content model into an analytics event whose name the derived
 * tracker supplies. Both Track overloads start from the campaign's properties, and the one for
 * models adds its own state. Without an analytics service both do nothing.
 */
#include "Game/ExportedContent/ContentTracker.h"

#include "Core/Analytics/QAN.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Quorrel/Campaign.h"
#include "Engine/Container/Injector.h"
#include "Engine/Text/TextUtil.h"

namespace Game::ExportedContent {

void ContentTracker::Inject(Engine::Container::Injector& injector) {
    _qan = injector.TryGet<Core::Analytics::QAN>();
}

Core::Common::Properties ContentTracker::Properties(const Core::Quorrel::Campaign& campaign) {
    Core::Common::Properties properties(true);
    properties.Add("campaign", campaign.ID());
    std::string status = Core::Quorrel::ToString(campaign.Status());
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (auto& c : status) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    properties.Add("campaign_status", status);
    properties.Add("type", campaign.Type());
    properties.Add("bundle", campaign.Content());
    properties.Add("bundle_generation", campaign.Generation());
    properties.Add("bundle_version", campaign.Version());
    return properties;
}

void ContentTracker::Track(const std::string& step, const Core::Interface::Content::IContentModel& model) {
    if (!_qan) return;
    Core::Common::Properties properties(true);
    // A model without a campaign still reports status and timer. With one, the model's own ID
    // replaces the campaign's under "campaign", hence Set after Properties has already added that
    // key.
    if (const auto& campaign = model.Campaign()) {
        properties = Properties(*campaign);
        properties.Set("campaign", model.ID());
    }
    properties.Add("status", Core::Interface::Content::ToString(model.Status()));
    properties.Add("timer", model.Countdown());
    _qan->LogEvent(GetEvent(step), properties);
}

void ContentTracker::Track(const std::string& step, const Core::Quorrel::Campaign& campaign) {
    if (_qan) _qan->LogEvent(GetEvent(step), Properties(campaign));
}

}  // namespace Game::ExportedContent
