/*
 * Decides whether a full-screen ad can be shown and runs one watch as a coroutine. Watch checks
 * readiness, subscribes to the mediation's signals, shows the ad and suspends on a completion
 * source; the first closing or failure callback, or Abort, sets the result. After resuming it
 * unsubscribes, records a success, sends the events and asks for the next ad. The _watching flag
 * keeps out a second watch, and _current lets Abort reach the running one.
 */
#include "Core/Advert/AdvertPlacement.h"

#include <utility>

#include "Core/Advert/AdvertJournalKeeper.h"
#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Engine/Device/Network.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Advert {

using Core::Interface::Advert::AdvertEvent;
using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::AdvertType;

AdvertPlacement::AdvertPlacement(Core::Interface::Advert::AdvertPlacementConfig config,
                                 std::shared_ptr<const AdvertContext> context)
    : _config(std::move(config)), _context(std::move(context)) {}

bool AdvertPlacement::IsReady() const {
    AdvertStatus status = AdvertStatus::Unknown;
    return IsReady(status);
}

bool AdvertPlacement::IsReady(AdvertStatus& status) const {
    status = CurrentStatus();
    return status == AdvertStatus::Ready;
}

// The first reason that applies, in this order.
AdvertStatus AdvertPlacement::CurrentStatus() const {
    // Comes first so that a second Watch during a running one fails its readiness check, whatever
    // the mediation reports.
    if (_watching) return AdvertStatus::Progress;
    if (_context->Disabled) return AdvertStatus::Disabled;
    // Has to precede the last line of this method, which dereferences the mediation.
    if (_config.AdUnit.empty() || !_context->Mediation) return AdvertStatus::Unready;
    if (!Engine::Device::Network::IsReachable()) return AdvertStatus::Offline;
    // Without a checker the display requirements are not evaluated and do not hold the placement
    // back.
    if (_context->Checker && !_context->Checker->Check(_config.DisplayRequirements))
        return AdvertStatus::Unready;
    return _context->Mediation->IsAdReady(_config.AdUnit) ? AdvertStatus::Ready : AdvertStatus::Unready;
}

void AdvertPlacement::Display(AdvertStatus status) {
    // The journal entry does not depend on analytics, whose absence ends the method on the next
    // line.
    if (_context->Journal) _context->Journal->AddDisplay(_config.AdvertType, _config.ID, status);
    if (!_context->Analytics) return;
    Core::Common::Properties properties;
    properties.Add("placement", _config.ID);
    properties.Add("segment", _context->Segment);
    properties.Add("ad_unit", _config.AdUnit);
    properties.Add("status", Core::Interface::Advert::ToString(status));
    _context->Analytics->LogEvent("advert_placement_display", properties);
}

void AdvertPlacement::Abort() {
    // The lock fails before the first watch and once a watch's state is gone. TrySetResult lets
    // the first result stand, so an Abort after the close changes nothing.
    if (auto state = _current.lock()) state->done.TrySetResult(AdvertResult::Failure);
}

void AdvertPlacement::Load() {
    if (_context->Disabled || _config.AdUnit.empty() || !_context->Mediation) return;
    // A mediation that is not initialised yet is not asked; MediationLoader calls LoadAll once
    // initialisation is reported.
    if (!_context->Mediation->IsInitialized() || _context->Mediation->IsAdReady(_config.AdUnit)) return;
    _context->Mediation->LoadAd(_config.AdUnit);
}

Engine::Tasks::Task<AdvertResult> AdvertPlacement::Watch() {
    // Keeps the placement alive while the coroutine is suspended, even if Apply drops it
    // meanwhile. This needs a placement owned by a shared_ptr.
    auto self = shared_from_this();
    auto context = _context;
    if (!IsReady()) co_return AdvertResult::Failure;
    // Set before the event goes out, so a DISPLAY handler that asks for the status gets Progress
    // and cannot start another watch here.
    _watching = true;
    const Core::Interface::Advert::AdvertType type = _config.AdvertType;
    const std::string id = _config.ID;
    const std::string unit = _config.AdUnit;
    if (context->Dispatcher)
        context->Dispatcher->Dispatch(AdvertEvent(AdvertEvent::DISPLAY, type, id, false));

    auto state = std::make_shared<WatchState>();
    _current = state;
    std::weak_ptr<WatchState> weak = state;
    auto& mediation = *context->Mediation;
    // The three handlers are added before ShowAd, so a callback raised during that call is not
    // missed. Callbacks can concern other placements' units too, hence the comparison with this
    // watch's unit.
    const auto rewardedHandle = mediation.OnAdRewarded.Add(
        [weak, unit](const Engine::Sdk::AdInfo& info, const Engine::Sdk::AdReward&) {
            if (auto s = weak.lock(); s && info.adUnitId == unit) s->rewarded = true;
        });
    const auto closedHandle = mediation.OnAdClosed.Add([weak, unit, type](const Engine::Sdk::AdInfo& info) {
        auto s = weak.lock();
        if (!s || info.adUnitId != unit) return;
        // The rewarded flag is read at the moment of closing, so a reward callback that comes
        // after the close no longer changes the result.
        const bool success = type != Core::Interface::Advert::AdvertType::Rewarded || s->rewarded;
        s->done.TrySetResult(success ? AdvertResult::Success : AdvertResult::Dismiss);
    });
    const auto failedHandle = mediation.OnAdShowFailed.Add(
        [weak, unit](const Engine::Sdk::AdInfo& info, const Engine::Sdk::AdError&) {
            if (auto s = weak.lock(); s && info.adUnitId == unit) s->done.TrySetResult(AdvertResult::Failure);
        });
    mediation.ShowAd(unit, id);
    AdvertResult result = AdvertResult::Failure;
    try {
        result = co_await state->done.Task();
    } catch (...) {
        result = AdvertResult::Failure;
    }
    mediation.OnAdRewarded.Remove(rewardedHandle);
    mediation.OnAdClosed.Remove(closedHandle);
    mediation.OnAdShowFailed.Remove(failedHandle);
    // Cleared before the events below, so their handlers no longer see Progress and can start a
    // new watch if an ad is ready.
    _watching = false;
    // Only a success is counted in the journal; after Dismiss or Failure just the DISPLAYED event
    // follows.
    if (result == AdvertResult::Success) {
        if (context->Journal) context->Journal->AddWatch(type, id);
        if (context->Dispatcher)
            context->Dispatcher->Dispatch(AdvertEvent(AdvertEvent::SUCCESS, type, id, true));
    }
    if (context->Dispatcher)
        context->Dispatcher->Dispatch(AdvertEvent(AdvertEvent::DISPLAYED, type, id, false));
    Load();
    co_return result;
}

}  // namespace Core::Advert
