#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Sdk/AttributionSdk.h"
#include "Engine/Sdk/CrashReporter.h"

using namespace Engine::Sdk;
using Engine::Runtime::TestLoop;

TEST(AnalyticsSdkTest, RecordsTypedEventsAndRefusesBadNames) {
    TestLoop loop;
    AnalyticsSdk sdk;
    sdk.SetUserId("user-1");
    EXPECT_TRUE(sdk.LogEvent(
        "ad_impression",
        {{"ad_platform", std::string("Sandbox")}, {"value", 0.012}, {"count", std::int64_t{3}}}));
    Engine::Log::LogCapture capture;
    for (const char* bad : {"", "1st", "has space", "0123456789012345678901234567890123456789x"})
        EXPECT_FALSE(sdk.LogEvent(bad)) << bad;
    EXPECT_EQ(capture.Count("[AnalyticsSdk] Event name refused"), 4);
    sdk.SetCollectionEnabled(false);
    EXPECT_FALSE(sdk.LogEvent("level_start"));
    ASSERT_EQ(sdk.Events().size(), 1u);
    const auto& params = sdk.Events()[0].parameters;
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(std::get<std::string>(params[0].value), "Sandbox");
    EXPECT_EQ(std::get<double>(params[1].value), 0.012);
    EXPECT_EQ(std::get<std::int64_t>(params[2].value), 3);

    sdk.SetConsent({{AnalyticsConsentType::AdStorage, AnalyticsConsentStatus::Denied}});
    sdk.SetConsent({{AnalyticsConsentType::AnalyticsStorage, AnalyticsConsentStatus::Granted}});
    EXPECT_EQ(sdk.Consent().size(), 2u);

    sdk.ScriptDependencyStatus(DependencyStatus::Outdated);
    std::optional<DependencyStatus> status;
    sdk.CheckDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_FALSE(status);
    loop.Step();
    EXPECT_EQ(status, DependencyStatus::Outdated);
}

TEST(AttributionSdkTest, StartReportsSessionAttributionAndDeeplinkOnALaterFrame) {
    TestLoop loop;
    AttributionSdk sdk;
    std::vector<std::string> calls;
    AttributionConfig config;
    config.appToken = "token";
    config.sessionSuccess = [&](const AttributionSessionResult&) { calls.push_back("session"); };
    config.attributionChanged = [&](const std::optional<Attribution>& a) {
        calls.push_back("attribution " + a.value_or(Attribution{}).network.value_or("-"));
    };
    config.deferredDeeplink = [&](const std::string& link) { calls.push_back("deeplink " + link); };
    config.eventSuccess = [&](const AttributionEventResult& r) { calls.push_back("event " + r.eventToken); };
    sdk.ScriptDeferredDeeplink("game://level/12");
    sdk.AddGlobalCallbackParameter("app_user_id", "u1");
    sdk.AddGlobalCallbackParameter("app_user_id", "u2");  // replaces
    sdk.InitSdk(config);
    Engine::Log::LogCapture capture;
    sdk.InitSdk(config);
    EXPECT_TRUE(capture.Contains("[AttributionSdk] Already started"));
    EXPECT_TRUE(calls.empty());
    loop.Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"session", "attribution Organic", "deeplink game://level/12"}));

    sdk.TrackEvent({"abc123", {{"level", "4"}}, std::nullopt, "", ""});
    loop.Step();
    EXPECT_EQ(calls.back(), "event abc123");
    ASSERT_EQ(sdk.TrackedEvents().size(), 1u);
    EXPECT_EQ(sdk.TrackedEvents()[0].callbackParameters,
              (CallbackParameters{{"level", "4"}, {"app_user_id", "u2"}}));

    std::string id;
    sdk.ScriptDeviceId("device-7");
    sdk.GetDeviceId([&](const std::string& got) { id = got; });
    loop.Step();
    EXPECT_EQ(id, "device-7");
}

TEST(CrashReporterTest, ReportsCarryScopeAndPassTheBeforeSendHook) {
    TestLoop loop;
    CrashReporter reporter;
    EXPECT_EQ(reporter.CaptureMessage("before init"), "");
    CrashReportOptions options;
    options.release = "Cleaner@1.0+1";
    options.environment = "Production";
    options.maxBreadcrumbs = 2;
    int seen = 0;
    options.beforeSend = [&](CrashEvent event) -> std::optional<CrashEvent> {
        ++seen;
        if (event.message == "drop me") return std::nullopt;
        event.tags["Game.Memory.Reserved"] = "12";
        return event;
    };
    reporter.Init(options);
    reporter.SetUser("user-9");
    reporter.SetTag("Game.BuildType", "Production");
    for (const char* crumb : {"a", "b", "c"}) reporter.AddBreadcrumb({crumb, "state", "default", {}});
    EXPECT_FALSE(reporter.CaptureException(std::runtime_error("broken")).empty());
    EXPECT_EQ(reporter.CaptureMessage("drop me"), "");
    ASSERT_EQ(reporter.SentEvents().size(), 1u);
    const auto& sent = reporter.SentEvents()[0];
    EXPECT_EQ(sent.message, "broken");
    EXPECT_EQ(sent.exceptionType, "std::runtime_error");
    EXPECT_EQ(sent.userId, "user-9");
    EXPECT_EQ(sent.release, "Cleaner@1.0+1");
    EXPECT_EQ(sent.tags.at("Game.BuildType"), "Production");
    EXPECT_EQ(sent.tags.at("Game.Memory.Reserved"), "12");
    ASSERT_EQ(sent.breadcrumbs.size(), 2u);  // the oldest one dropped
    EXPECT_EQ(sent.breadcrumbs[0].message, "b");
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(reporter.DroppedEvents(), 1);

    // A hook that throws keeps the report.
    reporter.MutableOptions().beforeSend = [](CrashEvent) -> std::optional<CrashEvent> {
        throw std::logic_error("hook");
    };
    EXPECT_FALSE(reporter.CaptureMessage("kept").empty());
}

TEST(CrashReporterTest, SampleRatesAreExactSharesAndSpansNest) {
    TestLoop loop;
    CrashReporter reporter;
    CrashReportOptions options;
    options.sampleRate = 0.25f;
    options.tracesSampleRate = 0.5f;
    reporter.Init(options);
    for (int i = 0; i < 8; ++i) reporter.CaptureMessage("m");
    EXPECT_EQ(reporter.SentEvents().size(), 2u);

    auto transaction = reporter.StartTransaction("launch", "app.start");
    auto step = transaction->StartChild("profile.load", "Profile");
    loop.StepFrames(6, 0.5f);
    step->Finish();
    transaction->Finish("ok");
    transaction->Finish("late");  // only once
    EXPECT_EQ(transaction->Status(), "ok");
    EXPECT_DOUBLE_EQ(step->EndTime() - step->StartTime(), 3.0);
    EXPECT_EQ(step->Parent(), transaction);
    int sampled = transaction->IsSampled() ? 1 : 0;
    sampled += reporter.StartTransaction("b", "op")->IsSampled() ? 1 : 0;
    EXPECT_EQ(sampled, 1);
    EXPECT_EQ(reporter.Transactions().size(), 2u);
}
