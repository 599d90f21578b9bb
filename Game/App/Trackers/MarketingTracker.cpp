/*
 * Turns profile, progression and advert signals into marketing events for two optional services,
 * attribution and the analytics SDK. Each handler decides whether its signal counts, builds the
 * event name and hands it to Send, which passes it to whichever services exist. The advert handler
 * also needs the profile and the journal, and sends two events for one advert.
 */
#include "Game/App/Trackers/MarketingTracker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Core/Advert/AdvertJournalKeeper.h"
#include "Core/Attribution/IAttributionManager.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Interface/Progression/ProgressionEvent.h"

namespace Game::App::Trackers {

using ::Core::Interface::Advert::AdvertType;

namespace {
// Ticks from the start of year 1 to the unix epoch.
constexpr std::int64_t EpochTicks = 621355968000000000;
}  // namespace

void MarketingTracker::DeclareHandlers(::Core::Events::HandlerTable<MarketingTracker>& t) {
    t.On(::Core::Events::ProfileEventSignal::LOADED, &MarketingTracker::OnProfileLoaded, 0)
        .On(Game::Interface::Progression::ProgressionEvent::PUBLISH, &MarketingTracker::OnProgression, 0)
        .On(::Core::Interface::Advert::AdvertEvent::SUCCESS, &MarketingTracker::OnAdvertSuccess, 0);
}

void MarketingTracker::Inject(Engine::Container::Injector& injector) {
    // Profile and journal are fetched with Get, the two receivers with TryGet, as they may be
    // absent; Send checks both before use.
    Set({injector.Get<::Core::Interface::Profile::IProfileManager>(),
         injector.Get<::Core::Advert::AdvertJournalKeeper>(),
         injector.TryGet<::Core::Attribution::IAttributionManager>(),
         injector.TryGet<::Core::AppAnalytics::IAnalyticsSdkManager>()});
}

std::int64_t MarketingTracker::UtcTicks() {
    const auto now = ::Core::Common::TimeMachine::ClockSource()->UtcNow();
    // The clock's raw count is added unconverted, so it has to be in the same tick unit as
    // EpochTicks.
    return EpochTicks + now.time_since_epoch().count();
}

// The same event in two forms: text goes to attribution, typed to the SDK. The log line is written
// even if neither service is there.
void MarketingTracker::Send(const std::string& name, const std::optional<::Core::Common::Properties>& text,
                            const std::optional<::Core::AppAnalytics::SdkProperties>& typed) const {
    Engine::Log::Info("[MarketingTracker] Track event: " + name);
    if (_services.attribution) _services.attribution->Track(name, text);
    if (_services.analyticsSdk) _services.analyticsSdk->Track(name, typed);
}

void MarketingTracker::OnProfileLoaded() {
    // Limited to an initial profile, so loading an existing one sends no install event.
    if (_services.profiles && _services.profiles->IsInitial()) Send("install");
}

void MarketingTracker::OnProgression(const Game::Interface::Progression::ProgressionEvent& event) {
    // A streak above 0 is required: global level 12 with a streak of 1 sends "level_12", with a
    // streak of 0 nothing.
    if (event.WinStreak() > 0) Send(fmt::format("level_{}", event.GlobalLevelId()));
}

void MarketingTracker::OnAdvertSuccess(const ::Core::Interface::Advert::AdvertEvent& event) {
    if (event.AdvertType() == AdvertType::Banner || !event.Count()) return;
    if (!_services.profiles || !_services.journal) return;
    // Banners are left out of the total as well: 3 interstitials and 2 rewarded adverts give 5.
    const auto count = static_cast<std::int32_t>(_services.journal->GetWatchCount(AdvertType::Interstitial) +
                                                 _services.journal->GetWatchCount(AdvertType::Rewarded));
    const std::string user = _services.profiles->UserID();
    std::string type = ::Core::Interface::Advert::ToString(event.AdvertType());
    // Takes unsigned char because tolower is undefined for negative char values.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    // Read once, so both forms of the event carry the same time.
    const std::int64_t timestamp = UtcTicks();
    const auto version = _services.profiles->CurrentVersion();

    ::Core::Common::Properties text;
    text.Add("customer_user_id", user);
    text.Add("type", type);
    text.Add("timestamp", timestamp);
    text.Add("version", version);
    text.Add("count", count);
    // The SDK takes no version values; the 32-bit count its bridge leaves out itself.
    ::Core::AppAnalytics::SdkProperties typed{
        {"customer_user_id", user}, {"type", type}, {"timestamp", timestamp}, {"count", count}};
    Send("ads_stats", text, typed);

    ::Core::Common::Properties userOnly;
    userOnly.Add("customer_user_id", user);
    // The total becomes part of the name: a count of 5 sends "ads_stats_5" right after
    // "ads_stats", with only the user id attached.
    Send(fmt::format("ads_stats_{}", count), userOnly,
         ::Core::AppAnalytics::SdkProperties{{"customer_user_id", user}});
}

}  // namespace Game::App::Trackers
