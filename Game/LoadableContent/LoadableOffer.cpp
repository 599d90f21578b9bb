/*
 * Supplies the timers and params for offers, with one timer bound to a campaign's calendar and one
 * to the local day. The calendar timer finds its content model through the params, which hold it
 * weakly, and reads as 0 or unlocked once it is gone. The daily timer needs no campaign and works
 * from the clock and the offer's record. Both must be registered with the offer manager before a
 * timing can be resolved to them by name.
 */
#include "Game/LoadableContent/LoadableOffer.h"

#include <fmt/format.h>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Quorrel/Distribution.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferStatus.h"

namespace Game::LoadableContent {

using Core::Common::TimeMachine;
using Core::Interface::Content::ContentMutex;
using Game::Offers::OfferStatus;

namespace {

std::shared_ptr<Game::ExportedContent::ContentModel> ContentOf(const Game::Offers::OfferTimer& timer) {
    // Null params, params of another type and an expired model all end as null, so callers need
    // just one test.
    const auto* params = dynamic_cast<const LoadableOfferParams*>(timer.Params().get());
    return params ? params->LCModel() : nullptr;
}

}  // namespace

std::string LoadableOfferParams::Campaign() const {
    auto model = LCModel();
    return model ? model->ID() : std::string();
}

std::int64_t LoadableOfferParams::Countdown() const {
    auto model = LCModel();
    return model ? model->Countdown() : 0;
}

std::shared_ptr<Game::ExportedContent::ContentModel> CalendarOfferTimer::Content() const {
    return ContentOf(*this);
}

std::int64_t CalendarOfferTimer::Countdown() const {
    auto content = Content();
    return content ? content->Countdown() : 0;
}

bool CalendarOfferTimer::Mutex() const {
    auto content = Content();
    return content && (content->Mutex() & ContentMutex::Usage) != 0;
}

void CalendarOfferTimer::SetMutex(bool mutex) {
    auto content = Content();
    if (!content) return;
    // Sets or clears the usage bit alone and writes the other bits back as read, so locks held for
    // other reasons survive.
    content->SetMutex(mutex ? content->Mutex() | ContentMutex::Usage
                            : content->Mutex() & ~ContentMutex::Usage);
}

std::int64_t CalendarOfferTimer::DoFulfill(OfferStatus status) {
    auto content = Content();
    const auto* distribution = content ? content->Distribution() : nullptr;
    // A timeout is dated to the planned end of the main phase, even when it is noticed later.
    if (status == OfferStatus::Timeout && distribution) return distribution->MainTill();
    return TimeMachine::NowUnixSeconds(true);
}

std::int64_t DailyOfferTimer::Countdown() const {
    // With midnight at 86400 and the clock at 79200, 7200 seconds remain.
    return TimeMachine::ClosestMidnightSeconds() - TimeMachine::NowSeconds(true);
}

bool DailyOfferTimer::IsExpired() const {
    if (!Record()) return false;
    // Compares the midnight after production with the midnight after now. An offer produced at
    // 23:59 has expired by 00:01, while one produced at 00:01 lasts until the day ends.
    return TimeMachine::ClosestMidnightSeconds(Record()->ProduceTimestamp()) <
           TimeMachine::ClosestMidnightSeconds();
}

std::int64_t DailyOfferTimer::DoFulfill(OfferStatus status) {
    Engine::Log::Info(fmt::format("DailyOfferTimer.DoFulfill: {}", Game::Offers::ToString(status)));
    if (status == OfferStatus::Timeout || status == OfferStatus::Failure) return 0;
    return TimeMachine::TotalUnixSeconds(TimeMachine::ClosestMidnight());
}

void LoadableOfferTimers::Register(Game::Offers::OfferManager& offers) {
    // The names here must equal the TimerType strings that the timing classes set in their
    // constructors.
    offers.RegisterTimerType("CalendarOfferTimer", [](auto config, auto record, auto params) {
        return std::make_shared<CalendarOfferTimer>(std::move(config), std::move(record), std::move(params));
    });
    offers.RegisterTimerType("DailyOfferTimer", [](auto config, auto record, auto params) {
        return std::make_shared<DailyOfferTimer>(std::move(config), std::move(record), std::move(params));
    });
}

void LoadableOfferTimers::Inject(Engine::Container::Injector& injector) {
    if (auto offers = injector.TryGet<Game::Offers::OfferManager>()) Register(*offers);
}

}  // namespace Game::LoadableContent
