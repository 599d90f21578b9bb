#pragma once

// Ad mediation.
// The real SDK: initialises the ad networks with an SDK key, loads rewarded, interstitial,
// banner and medium-rectangle ads per ad unit from the networks' auctions, shows them full
// screen (or as banners) above the game, pays revenue per impression, runs the privacy
// consent flow in regions that need it, and reports every step through callbacks on its
// own threads.
// The stand-in: no network. Loads take a short unscaled delay and fill (or not) as the
// script says; a shown ad "plays" for a few seconds of unscaled time and then reports
// rewarded and closed; the consent flow answers with a scripted answer. Every callback is
// queued and delivered on the main thread in the loop's Tick phase, never inside the call
// that caused it. The overlay of a playing ad is drawn by whoever reads IsShowing and
// ShowProgress.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Sdk/MainThreadQueue.h"

namespace Engine::Sdk {

enum class AdFormat { Rewarded, Interstitial, Banner, MRec };
const char* ToString(AdFormat format);

enum class AdErrorCode {
    NoFill = 1,
    NetworkError = 2,
    NotInitialized = 3,
    NotReady = 4,
    ShowFailed = 5,
    AlreadyShowing = 6,
    UnknownAdUnit = 7,
    WrongFormat = 8
};

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdUnit {
    std::string id;
    AdFormat format = AdFormat::Rewarded;
};

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Rewarded;
    std::string networkName;
    std::string placement;
    std::string creativeId;
    double revenue = 0.0;
};

struct AdReward {
    std::string label = "coins";
    int amount = 1;
};

enum class ConsentGeography { Unknown, Gdpr, Other };

struct ConsentChoices {
    bool analyticsStorage = true;
    bool adStorage = true;
    bool adUserData = true;
    bool adPersonalization = true;
};

struct AdMediationConfig {
    std::string sdkKey;
    std::string userId;
    std::vector<AdUnit> adUnits;
};

struct AdMediationInfo {
    bool initialized = false;
    ConsentGeography geography = ConsentGeography::Unknown;
    std::string countryCode;
};

// What the next load of an ad unit gets.
enum class AdFill { Fill, NoFill, NetworkError };
// How the next show of an ad unit goes: watched to the end, closed early by the player
// (no reward), or failing to show.
enum class AdShowOutcome { Complete, Dismiss, Fail };

enum class BannerPosition { Top, Bottom };

class AdMediation {
public:
    static constexpr double DefaultAdDuration = 3.0;
    static constexpr double DefaultLoadDelay = 0.5;

    AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // OnInitialized arrives on the next frame; only then do loads succeed.
    void Initialize(AdMediationConfig config);
    bool IsInitialized() const { return _initialized; }
    const AdMediationConfig& Config() const { return _config; }
    void SetUserId(std::string userId) { _config.userId = std::move(userId); }

    // Full-screen ads (rewarded and interstitial).
    void LoadAd(const std::string& adUnitId);
    bool IsAdReady(const std::string& adUnitId) const;
    void ShowAd(const std::string& adUnitId, std::string placement = {});
    bool IsShowing() const { return _showing.has_value(); }
    // 0 to 1 through the playing ad (0 when none).
    double ShowProgress() const;
    std::optional<AdInfo> ShowingAd() const;
    // The player taps the playing ad.
    void SimulateClick();
    // The player closes the playing ad before its end (the close button): a rewarded ad
    // then pays no reward; the closed callback follows as usual.
    void CloseAd();

    // Banners and medium rectangles: made and loaded by CreateBanner, shown once loaded.
    void CreateBanner(const std::string& adUnitId, BannerPosition position = BannerPosition::Bottom);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);
    bool IsBannerVisible(const std::string& adUnitId) const;

    // Consent.
    ConsentGeography Geography() const { return _geography; }
    void SetGeography(ConsentGeography geography) { _geography = geography; }
    // In a consent region before the player answered.
    bool IsConsentRequired() const { return _geography == ConsentGeography::Gdpr && !_consent; }
    // Shows the consent screen; `done` gets the answer on a later frame (none when the
    // player closed it without answering).
    void ShowConsentFlow(std::function<void(const std::optional<ConsentChoices>&)> done);
    void ScriptConsentAnswer(std::optional<ConsentChoices> answer) { _consentAnswer = answer; }
    const std::optional<ConsentChoices>& Consent() const { return _consent; }
    int ConsentFlowsShown() const { return _consentFlowsShown; }
    void ShowPrivacyPolicy() { ++_privacyPoliciesShown; }
    int PrivacyPoliciesShown() const { return _privacyPoliciesShown; }

    // Script (tests and automation).
    void SetDefaultFill(AdFill fill) { _defaultFill = fill; }
    void ScriptFill(const std::string& adUnitId, AdFill fill) { _scriptedFill[adUnitId].push_back(fill); }
    void SetDefaultShowOutcome(AdShowOutcome outcome) { _defaultShow = outcome; }
    void ScriptShow(const std::string& adUnitId, AdShowOutcome outcome) {
        _scriptedShow[adUnitId].push_back(outcome);
    }
    void SetAdDuration(double seconds) { _adDuration = seconds; }
    double AdDuration() const { return _adDuration; }
    void SetLoadDelay(double seconds) { _loadDelay = seconds; }
    void SetRevenue(AdFormat format, double revenue) { _revenue[format] = revenue; }
    void SetReward(AdReward reward) { _reward = std::move(reward); }

    // Every ad that was shown, in order.
    const std::vector<AdInfo>& ShownAds() const { return _shown; }

    // Callbacks, on the main thread.
    Engine::Runtime::Signal<const AdMediationInfo&> OnInitialized;
    Engine::Runtime::Signal<const AdInfo&> OnAdLoaded;
    Engine::Runtime::Signal<const std::string&, const AdError&> OnAdLoadFailed;
    Engine::Runtime::Signal<const AdInfo&> OnAdShown;
    Engine::Runtime::Signal<const AdInfo&, const AdError&> OnAdShowFailed;
    Engine::Runtime::Signal<const AdInfo&> OnAdClicked;
    Engine::Runtime::Signal<const AdInfo&, const AdReward&> OnAdRewarded;
    Engine::Runtime::Signal<const AdInfo&> OnAdClosed;
    Engine::Runtime::Signal<const AdInfo&> OnAdRevenuePaid;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdUnit unit;
        UnitState state = UnitState::Idle;
        double loadLeft = 0.0;
        bool banner = false;
        bool bannerWanted = false;
        bool bannerVisible = false;
        BannerPosition position = BannerPosition::Bottom;
        AdInfo info;
    };
    struct Showing {
        std::string adUnitId;
        AdInfo info;
        AdShowOutcome outcome = AdShowOutcome::Complete;
        double elapsed = 0.0;
        double duration = 0.0;
    };

    void Frame();
    void StartLoad(Unit& unit);
    void FinishLoad(Unit& unit);
    void FinishShow();
    void RevealBanner(Unit& unit);
    AdInfo MakeInfo(const Unit& unit, std::string placement);
    Unit* FindUnit(const std::string& adUnitId);
    const Unit* FindUnit(const std::string& adUnitId) const;
    AdInfo UnknownInfo(const std::string& adUnitId) const;
    void FailShow(const AdInfo& info, AdErrorCode code, const std::string& message);

    MainThreadQueue _callbacks{false};
    Engine::Runtime::Subscription _frame;
    AdMediationConfig _config;
    bool _initializing = false;
    bool _initialized = false;
    std::map<std::string, Unit> _units;
    std::optional<Showing> _showing;
    ConsentGeography _geography = ConsentGeography::Other;
    std::optional<ConsentChoices> _consentAnswer = ConsentChoices{};
    std::optional<ConsentChoices> _consent;
    int _consentFlowsShown = 0;
    int _privacyPoliciesShown = 0;
    AdFill _defaultFill = AdFill::Fill;
    AdShowOutcome _defaultShow = AdShowOutcome::Complete;
    std::map<std::string, std::deque<AdFill>> _scriptedFill;
    std::map<std::string, std::deque<AdShowOutcome>> _scriptedShow;
    double _adDuration = DefaultAdDuration;
    double _loadDelay = DefaultLoadDelay;
    std::map<AdFormat, double> _revenue;
    AdReward _reward;
    std::vector<AdInfo> _shown;
    int _creatives = 0;
};

}  // namespace Engine::Sdk
