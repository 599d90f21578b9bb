#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Sdk/AdMediation.h"

using namespace Engine::Sdk;
using Engine::Runtime::TestLoop;
using Engine::Runtime::Time;

namespace {

class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ads.OnAdLoaded.Add([this](const AdInfo& info) { Record("loaded " + info.adUnitId); });
        ads.OnAdLoadFailed.Add([this](const std::string& unit, const AdError& error) {
            Record("load-failed " + unit + " " + std::to_string(static_cast<int>(error.code)));
        });
        ads.OnAdShown.Add([this](const AdInfo& info) { Record("displayed " + info.placement); });
        ads.OnAdShowFailed.Add([this](const AdInfo&, const AdError& error) {
            Record("show-failed " + std::to_string(static_cast<int>(error.code)));
        });
        ads.OnAdRewarded.Add(
            [this](const AdInfo&, const AdReward& reward) { Record("rewarded " + reward.label); });
        ads.OnAdClosed.Add([this](const AdInfo&) { Record("closed"); });
        ads.OnAdRevenuePaid.Add([this](const AdInfo& info) { revenue += info.revenue; });
        AdMediationConfig config;
        config.sdkKey = "sandbox";
        config.adUnits = {
            {"rv", AdFormat::Rewarded}, {"int", AdFormat::Interstitial}, {"banner", AdFormat::Banner}};
        ads.Initialize(config);
        loop.Step();
    }

    void Record(std::string event) {
        events.push_back(std::move(event));
        times.push_back(Time::RealtimeSinceStartup());
        onMain = onMain && std::this_thread::get_id() == mainThread;
    }

    void Load(const std::string& unit) {
        ads.LoadAd(unit);
        loop.StepSeconds(AdMediation::DefaultLoadDelay + 0.05);
    }

    TestLoop loop;
    AdMediation ads;
    std::vector<std::string> events;
    std::vector<double> times;
    double revenue = 0.0;
    std::thread::id mainThread = std::this_thread::get_id();
    bool onMain = true;
};

}  // namespace

TEST_F(AdMediationTest, RewardedAdReportsDisplayedRewardedClosedOnTheMainThreadAfterItsDuration) {
    ASSERT_TRUE(ads.IsInitialized());
    Load("rv");
    ASSERT_TRUE(ads.IsAdReady("rv"));
    events.clear();
    times.clear();
    double shownAt = Time::RealtimeSinceStartup();
    ads.ShowAd("rv", "shop");
    EXPECT_TRUE(events.empty());  // never inside the call
    EXPECT_TRUE(ads.IsShowing());

    loop.StepSeconds(AdMediation::DefaultAdDuration - 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed shop"}));
    EXPECT_GT(ads.ShowProgress(), 0.9);
    loop.StepSeconds(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed shop", "rewarded coins", "closed"}));
    EXPECT_GE(times.back() - shownAt, AdMediation::DefaultAdDuration - 1e-6);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(ads.IsAdReady("rv"));  // an ad is used up once shown
    EXPECT_GT(revenue, 0.0);
    ASSERT_EQ(ads.ShownAds().size(), 1u);
    EXPECT_EQ(ads.ShownAds()[0].placement, "shop");
}

TEST_F(AdMediationTest, AdsPlayInUnscaledTime) {
    Load("rv");
    Time::SetTimeScale(0.f);
    ads.ShowAd("rv");
    loop.StepSeconds(AdMediation::DefaultAdDuration + 0.1);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(AdMediationTest, ClosingAnAdEarlyPaysNoRewardAndClosesOnALaterFrame) {
    Load("rv");
    ads.ShowAd("rv", "shop");
    loop.StepSeconds(AdMediation::DefaultAdDuration * 0.3);
    events.clear();
    ads.CloseAd();
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_TRUE(events.empty());  // never inside the call
    loop.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
    ads.CloseAd();  // nothing playing: nothing happens
    loop.Step();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AdMediationTest, ScriptedNoFillReportsLoadFailureAndTheNextLoadFills) {
    ads.ScriptFill("rv", AdFill::NoFill);
    Load("rv");
    EXPECT_EQ(events, (std::vector<std::string>{"load-failed rv 1"}));
    EXPECT_FALSE(ads.IsAdReady("rv"));
    Load("rv");
    EXPECT_EQ(events.back(), "loaded rv");
    EXPECT_TRUE(ads.IsAdReady("rv"));

    ads.SetDefaultFill(AdFill::NetworkError);
    Load("int");
    EXPECT_EQ(events.back(), "load-failed int 2");
}

TEST_F(AdMediationTest, ShowOutcomesAndRefusals) {
    // Not loaded.
    ads.ShowAd("rv");
    loop.Step();
    EXPECT_EQ(events.back(), "show-failed 4");
    // Scripted display failure uses the ad up.
    Load("rv");
    ads.ScriptShow("rv", AdShowOutcome::Fail);
    ads.ShowAd("rv");
    loop.Step();
    EXPECT_EQ(events.back(), "show-failed 5");
    EXPECT_FALSE(ads.IsAdReady("rv"));
    // Closed early: closed at half the duration, no reward.
    Load("rv");
    ads.ScriptShow("rv", AdShowOutcome::Dismiss);
    events.clear();
    ads.ShowAd("rv", "boost");
    loop.StepSeconds(AdMediation::DefaultAdDuration / 2 + 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed boost", "closed"}));
    // An interstitial has no reward; a second ad while one plays is refused.
    Load("int");
    Load("rv");
    events.clear();
    ads.ShowAd("int");
    ads.ShowAd("rv");
    loop.StepSeconds(AdMediation::DefaultAdDuration + 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed ", "show-failed 6", "closed"}));
    EXPECT_TRUE(ads.IsAdReady("rv"));
}

TEST_F(AdMediationTest, BannerShowsOnceLoaded) {
    ads.CreateBanner("banner");
    ads.ShowBanner("banner");
    EXPECT_FALSE(ads.IsBannerVisible("banner"));
    loop.StepSeconds(AdMediation::DefaultLoadDelay + 0.05);
    EXPECT_TRUE(ads.IsBannerVisible("banner"));
    ads.HideBanner("banner");
    EXPECT_FALSE(ads.IsBannerVisible("banner"));
    ads.LoadAd("banner");  // banners load through CreateBanner
    loop.Step();
    EXPECT_EQ(events.back(), "load-failed banner 8");
}

TEST(AdMediationConsentTest, ConsentFlowAnswersFromTheScriptOnALaterFrame) {
    TestLoop loop;
    AdMediation ads;
    ads.SetGeography(ConsentGeography::Gdpr);
    EXPECT_TRUE(ads.IsConsentRequired());
    ConsentChoices choices;
    choices.adPersonalization = false;
    ads.ScriptConsentAnswer(choices);
    std::optional<ConsentChoices> answer;
    bool answered = false;
    ads.ShowConsentFlow([&](const std::optional<ConsentChoices>& given) {
        answered = true;
        answer = given;
    });
    EXPECT_FALSE(answered);
    loop.Step();
    ASSERT_TRUE(answered && answer);
    EXPECT_FALSE(answer->adPersonalization);
    EXPECT_TRUE(answer->adStorage);
    EXPECT_FALSE(ads.IsConsentRequired());
    EXPECT_EQ(ads.ConsentFlowsShown(), 1);

    // Closed without an answer: still required.
    AdMediation other;
    other.SetGeography(ConsentGeography::Gdpr);
    other.ScriptConsentAnswer(std::nullopt);
    other.ShowConsentFlow({});
    loop.Step();
    EXPECT_TRUE(other.IsConsentRequired());
}
