/*
 * Plays the part of an ad mediation service without any network: loads and shows are timers, and
 * their results come from scripted queues or defaults. A full-screen unit goes from idle through
 * loading and ready to showing and back to idle, while a banner stays ready and is only revealed
 * or hidden. Frame advances the timers once per tick and then drains the callback queue, through
 * which the events reach listeners. Initialize has to be called, and its posted callback
 * delivered, before loads and shows are accepted.
 */
#include "Engine/Sdk/AdMediation.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"

namespace Engine::Sdk {

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "UNKNOWN";
}

namespace {

// Divides the formats between two sets of calls: these go through LoadAd and ShowAd, the others
// through CreateBanner and ShowBanner.
bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::Interstitial;
}

}  // namespace

AdMediation::AdMediation() {
    // Revenue per ad by format; MakeInfo copies it into the info that later goes out with
    // OnAdRevenuePaid.
    _revenue = {{AdFormat::Rewarded, 0.012},
                {AdFormat::Interstitial, 0.006},
                {AdFormat::Banner, 0.0004},
                {AdFormat::MRec, 0.0008}};
    // Timers first, then the queue: what a timer finishes this frame is delivered this frame.
    _frame = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::Tick, [this] { Frame(); }, MainThreadQueue::DrainOrder);
}

void AdMediation::Initialize(AdMediationConfig config) {
    // A second call is refused even while the first is pending, since it would clear units that
    // may be loading or on screen.
    if (_initializing || _initialized) {
        Engine::Log::Warning("[AdMediation] Initialize called again");
        return;
    }
    _initializing = true;
    _config = std::move(config);
    _units.clear();
    for (const auto& unit : _config.adUnits) {
        Unit state;
        state.unit = unit;
        // If two configured units share an id, the later one replaces the earlier.
        _units[unit.id] = state;
    }
    Engine::Log::Info(fmt::format("[AdMediation] Initializing the sandbox mediation with {} ad units",
                                  _config.adUnits.size()));
    // The initialized flag is set only when this callback is delivered, so a LoadAd made right
    // after Initialize still fails with NotInitialized. The geography is read at that time too.
    _callbacks.Post([this] {
        _initializing = false;
        _initialized = true;
        AdMediationInfo info;
        info.initialized = true;
        info.geography = _geography;
        info.countryCode = _geography == ConsentGeography::Gdpr ? "DE" : "US";
        OnInitialized.Invoke(info);
    });
}

AdMediation::Unit* AdMediation::FindUnit(const std::string& adUnitId) {
    auto it = _units.find(adUnitId);
    return it == _units.end() ? nullptr : &it->second;
}

const AdMediation::Unit* AdMediation::FindUnit(const std::string& adUnitId) const {
    auto it = _units.find(adUnitId);
    return it == _units.end() ? nullptr : &it->second;
}

// Describes an ad that could not be shown: the id is always filled in, the format only when the
// unit is known.
AdInfo AdMediation::UnknownInfo(const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    if (auto* unit = FindUnit(adUnitId)) info.format = unit->unit.format;
    return info;
}

AdInfo AdMediation::MakeInfo(const Unit& unit, std::string placement) {
    AdInfo info;
    info.adUnitId = unit.unit.id;
    info.format = unit.unit.format;
    info.networkName = "Sandbox";
    info.placement = std::move(placement);
    // The counter goes up with each info made, so two loads of the same unit carry different
    // creative ids.
    info.creativeId = fmt::format("sandbox-creative-{}", ++_creatives);
    info.revenue = _revenue[unit.unit.format];
    return info;
}

void AdMediation::LoadAd(const std::string& adUnitId) {
    // Failures are posted and not raised on the spot, so they take the same queue as other
    // results. The id and message are captured by value because the caller's strings may be gone
    // by delivery.
    auto fail = [this, adUnitId](AdErrorCode code, const std::string& message) {
        _callbacks.Post([this, adUnitId, code, message] {
            OnAdLoadFailed.Invoke(adUnitId, AdError{code, message});
        });
    };
    if (!_initialized) return fail(AdErrorCode::NotInitialized, "The SDK is not initialized");
    Unit* unit = FindUnit(adUnitId);
    if (!unit) return fail(AdErrorCode::UnknownAdUnit, "Unknown ad unit " + adUnitId);
    if (!IsFullScreen(unit->unit.format))
        return fail(AdErrorCode::WrongFormat, "Banners load through CreateBanner");
    if (unit->state != UnitState::Idle) return;  // loading, loaded or on screen: nothing to do
    StartLoad(*unit);
}

void AdMediation::StartLoad(Unit& unit) {
    unit.state = UnitState::Loading;
    // Counted down by Frame, so even a delay of zero finishes in a Frame and not inside the
    // caller's LoadAd.
    unit.loadLeft = _loadDelay;
}

void AdMediation::FinishLoad(Unit& unit) {
    AdFill fill = _defaultFill;
    // Each load uses up one scripted entry, then the default applies again: with NoFill and Fill
    // queued, the first load fails, the second succeeds and the third follows the default.
    auto& script = _scriptedFill[unit.unit.id];
    if (!script.empty()) {
        fill = script.front();
        script.pop_front();
    }
    std::string id = unit.unit.id;
    if (fill == AdFill::Fill) {
        unit.state = UnitState::Ready;
        unit.info = MakeInfo(unit, {});
        // Copied for the callback, because the unit may have changed by the time it is delivered.
        AdInfo info = unit.info;
        _callbacks.Post([this, info] { OnAdLoaded.Invoke(info); });
        // The banner was asked for while still loading. Revealing it after the post above keeps
        // OnAdLoaded ahead of OnAdShown.
        if (unit.banner && unit.bannerWanted) RevealBanner(unit);
        return;
    }
    // Back to idle, so the caller may load again; nothing retries by itself.
    unit.state = UnitState::Idle;
    AdError error = fill == AdFill::NoFill ? AdError{AdErrorCode::NoFill, "No fill"}
                                           : AdError{AdErrorCode::NetworkError, "Network error"};
    _callbacks.Post([this, id, error] { OnAdLoadFailed.Invoke(id, error); });
}

bool AdMediation::IsAdReady(const std::string& adUnitId) const {
    auto* unit = FindUnit(adUnitId);
    return _initialized && unit && unit->state == UnitState::Ready && IsFullScreen(unit->unit.format);
}

void AdMediation::FailShow(const AdInfo& info, AdErrorCode code, const std::string& message) {
    _callbacks.Post([this, info, code, message] { OnAdShowFailed.Invoke(info, AdError{code, message}); });
}

void AdMediation::ShowAd(const std::string& adUnitId, std::string placement) {
    Unit* unit = FindUnit(adUnitId);
    // Checked before the missing unit: ahead of Initialize no unit is known, and the caller should
    // hear the real reason. The format and state checks come after the null check because they
    // read the unit.
    if (!_initialized)
        return FailShow(UnknownInfo(adUnitId), AdErrorCode::NotInitialized, "The SDK is not initialized");
    if (!unit)
        return FailShow(UnknownInfo(adUnitId), AdErrorCode::UnknownAdUnit, "Unknown ad unit " + adUnitId);
    if (!IsFullScreen(unit->unit.format))
        return FailShow(UnknownInfo(adUnitId), AdErrorCode::WrongFormat, "Banners show through ShowBanner");
    // One full-screen ad at a time across all units.
    if (_showing)
        return FailShow(UnknownInfo(adUnitId), AdErrorCode::AlreadyShowing, "Another ad is showing");
    if (unit->state != UnitState::Ready)
        return FailShow(UnknownInfo(adUnitId), AdErrorCode::NotReady, "The ad is not ready");

    // The outcome is fixed when the show starts. The refusals above return before this, so they do
    // not use up a scripted entry.
    AdShowOutcome outcome = _defaultShow;
    auto& script = _scriptedShow[adUnitId];
    if (!script.empty()) {
        outcome = script.front();
        script.pop_front();
    }
    AdInfo info = unit->info;
    // Set on the copy only; the unit's own info keeps an empty placement.
    info.placement = std::move(placement);
    if (outcome == AdShowOutcome::Fail) {
        unit->state = UnitState::Idle;  // a failed ad is used up, as a shown one is
        return FailShow(info, AdErrorCode::ShowFailed, "The ad failed to display");
    }
    unit->state = UnitState::Showing;
    Showing showing;
    showing.adUnitId = adUnitId;
    showing.info = info;
    showing.outcome = outcome;
    // A player who closes early leaves half way through.
    showing.duration = outcome == AdShowOutcome::Dismiss ? _adDuration * 0.5 : _adDuration;
    _showing = showing;
    _shown.push_back(info);
    // Posted as one callback, so the revenue event directly follows the shown event.
    _callbacks.Post([this, info] {
        OnAdShown.Invoke(info);
        OnAdRevenuePaid.Invoke(info);
    });
}

double AdMediation::ShowProgress() const {
    if (!_showing) return 0.0;
    // An ad of no length counts as finished, which also avoids dividing by zero.
    if (_showing->duration <= 0.0) return 1.0;
    return std::clamp(_showing->elapsed / _showing->duration, 0.0, 1.0);
}

std::optional<AdInfo> AdMediation::ShowingAd() const {
    if (!_showing) return std::nullopt;
    return _showing->info;
}

void AdMediation::CloseAd() {
    if (!_showing) return;
    // Closing before the end turns a complete view into a dismissal, so no reward is given: at 2
    // of 5 seconds the outcome becomes Dismiss. The small margin absorbs rounding in the summed
    // frame times.
    if (_showing->elapsed < _showing->duration - 1e-9) _showing->outcome = AdShowOutcome::Dismiss;
    FinishShow();
}

void AdMediation::SimulateClick() {
    if (!_showing) return;
    AdInfo info = _showing->info;
    _callbacks.Post([this, info] { OnAdClicked.Invoke(info); });
}

void AdMediation::FinishShow() {
    // Needs a running show. It is copied out and cleared, and the unit set idle, before the events
    // are posted, so a listener of OnAdClosed can load or show again at once.
    Showing showing = *_showing;
    _showing.reset();
    if (auto* unit = FindUnit(showing.adUnitId)) unit->state = UnitState::Idle;
    bool rewarded = showing.info.format == AdFormat::Rewarded && showing.outcome == AdShowOutcome::Complete;
    AdReward reward = _reward;
    _callbacks.Post([this, showing, rewarded, reward] {
        // The reward comes before the close, so a listener that settles up on OnAdClosed already
        // knows of it.
        if (rewarded) OnAdRewarded.Invoke(showing.info, reward);
        OnAdClosed.Invoke(showing.info);
    });
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    auto fail = [this, adUnitId](AdErrorCode code, const std::string& message) {
        _callbacks.Post([this, adUnitId, code, message] {
            OnAdLoadFailed.Invoke(adUnitId, AdError{code, message});
        });
    };
    if (!_initialized) return fail(AdErrorCode::NotInitialized, "The SDK is not initialized");
    Unit* unit = FindUnit(adUnitId);
    if (!unit) return fail(AdErrorCode::UnknownAdUnit, "Unknown ad unit " + adUnitId);
    if (IsFullScreen(unit->unit.format))
        return fail(AdErrorCode::WrongFormat, "Full-screen ads load through LoadAd");
    // Calling again for an existing banner just moves it; a load starts only from idle, and
    // nothing appears until ShowBanner.
    unit->banner = true;
    unit->position = position;
    if (unit->state == UnitState::Idle) StartLoad(*unit);
}

void AdMediation::RevealBanner(Unit& unit) {
    // Repeated calls while visible report nothing. After a hide, the next reveal reports shown and
    // revenue again with the same loaded ad.
    if (unit.bannerVisible) return;
    unit.bannerVisible = true;
    AdInfo info = unit.info;
    _shown.push_back(info);
    _callbacks.Post([this, info] {
        OnAdShown.Invoke(info);
        OnAdRevenuePaid.Invoke(info);
    });
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    Unit* unit = FindUnit(adUnitId);
    if (!unit || !unit->banner) {
        Engine::Log::Warning("[AdMediation] ShowBanner of a banner that was not created: " + adUnitId);
        return;
    }
    // Remembered even if the ad is still loading; FinishLoad then reveals it.
    unit->bannerWanted = true;
    if (unit->state == UnitState::Ready) RevealBanner(*unit);
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    if (Unit* unit = FindUnit(adUnitId)) {
        // The loaded ad stays ready, so showing it again needs no new load. A hide during loading
        // cancels the pending reveal.
        unit->bannerWanted = false;
        unit->bannerVisible = false;
    }
}

void AdMediation::DestroyBanner(const std::string& adUnitId) {
    if (Unit* unit = FindUnit(adUnitId); unit && unit->banner) {
        unit->banner = false;
        unit->bannerWanted = false;
        unit->bannerVisible = false;
        // This also abandons a load in progress: Frame skips units that are not loading, so no
        // loaded or failed event follows.
        unit->state = UnitState::Idle;
    }
}

bool AdMediation::IsBannerVisible(const std::string& adUnitId) const {
    auto* unit = FindUnit(adUnitId);
    return unit && unit->bannerVisible;
}

void AdMediation::ShowConsentFlow(std::function<void(const std::optional<ConsentChoices>&)> done) {
    ++_consentFlowsShown;
    // The answer is taken now and stored only on delivery. An empty one, meaning the screen was
    // closed, leaves earlier choices in place but still reaches the caller.
    std::optional<ConsentChoices> answer = _consentAnswer;
    Engine::Log::Info(fmt::format("[AdMediation] Consent screen (sandbox) answered: {}",
                                  answer ? "choices given" : "closed"));
    _callbacks.Post([this, answer, done = std::move(done)] {
        if (answer) _consent = answer;
        if (done) done(answer);
    });
}

void AdMediation::Frame() {
    // Unscaled time, so ads keep loading and running while the game's time scale is slowed or
    // zero.
    double delta = Engine::Runtime::Time::UnscaledDeltaTime();
    for (auto& [id, unit] : _units) {
        if (unit.state != UnitState::Loading) continue;
        unit.loadLeft -= delta;
        // FinishLoad changes the unit and posts events but neither adds nor removes units, so the
        // loop over them stays valid.
        if (unit.loadLeft <= 1e-9) FinishLoad(unit);
    }
    if (_showing) {
        _showing->elapsed += delta;
        if (_showing->elapsed >= _showing->duration - 1e-9) FinishShow();
    }
    // Last, so loads and shows that ended above are reported in this same frame.
    _callbacks.Drain();
}

}  // namespace Engine::Sdk
