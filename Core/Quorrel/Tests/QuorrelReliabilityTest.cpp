#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Engine/Log/LogCapture.h"
#include "LiveOpsHarness.h"

using namespace LiveOps;
using Core::Events::ManifestEventSignal;

namespace {

constexpr const char* Cached = R"({"campaigns":[{"id":"c1","bundleId":"lc1"}],"parameters":{"Limit":5}})";

// How a case's live-ops service misbehaves, and how many attempts the client should make
// (0: nothing listens, the connection is refused).
struct Fault {
    const char* name;
    int attempts;
    std::function<void(Service&, std::shared_ptr<Gate>)> arrange;
    // The client's time-out for the case: one second, or long enough for a big answer to
    // arrive on a busy machine, so that only the fault under test decides the attempts.
    int timeoutSeconds = 1;
};

void Status(Service& service, int status) {
    service.Reply(status, R"({"error": "nope", "session_token": "abc123"})");
}

const Fault Faults[] = {
    {"Http500", 3, [](Service& s, auto) { Status(s, 500); }},
    {"Http503", 3, [](Service& s, auto) { Status(s, 503); }},
    {"Http429", 3, [](Service& s, auto) { Status(s, 429); }},
    {"Http400", 3, [](Service& s, auto) { Status(s, 400); }},
    // Slower than the client's one-second time-out; the gate lets the server go at the end.
    {"SlowerThanTimeout", 3,
     [](Service& s, std::shared_ptr<Gate> gate) {
         s.SetAnswer([gate](const httplib::Request&, httplib::Response& response) {
             gate->WaitAtMost(std::chrono::seconds(3));
             response.set_content(R"({"parameters": {"Limit": 1}})", "application/json");
         });
     }},
    {"ConnectionRefused", 0, [](Service&, auto) {}},  // three attempts, none reaching a server
    // Announces more than it sends, then drops the connection.
    {"TruncatedBody", 3,
     [](Service& s, auto) {
         s.SetAnswer([](const httplib::Request&, httplib::Response& response) {
             response.set_content_provider(1000, "application/json",
                                           [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                               sink.write(R"({"parameters": {"Li)", 18);
                                               return false;
                                           });
         });
     }},
    {"MalformedJson", 1, [](Service& s, auto) { s.Reply(200, R"({"parameters": {"Limit": 1,)"); }},
    // A valid manifest, but ten megabytes of it.
    {"TenMegabytes", 1,
     [](Service& s, auto) {
         s.Reply(200, R"({"parameters": {"Limit": 1, "pad": ")" + std::string(10u << 20, 'x') + R"("}})");
     },
     60},
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class ReliabilityTest : public LiveOpsTest, public ::testing::WithParamInterface<Fault> {};

}  // namespace

TEST_P(ReliabilityTest, AFailedLoadKeepsTheCachedManifestAndFollowsTheAttempts) {
    const Fault& fault = GetParam();
    auto gate = std::make_shared<Gate>();
    fault.arrange(service, gate);
    RefusingPort refusing;
    StoreManifest(Cached);
    Engine::Log::LogCapture log;
    Make(fault.attempts == 0 ? refusing.Url("") : service.Url());
    manager->SetRequestTimeout(fault.timeoutSeconds);
    Start();
    ASSERT_TRUE(Await([&] { return manager->LastUpdate() != 0 && !manager->IsLoading(); }));
    gate->Open();

    EXPECT_EQ(service.Count("/manifest"), fault.attempts);
    const int attempts = counter->sends;
    EXPECT_EQ(attempts, fault.attempts == 0 ? 3 : fault.attempts);
    EXPECT_EQ(StoredManifest(), Cached);
    EXPECT_EQ(repository->Get("Limit", 0), 5);
    EXPECT_EQ(manager->Manifest()->GetLoadableCampaigns().size(), 1u);
    EXPECT_EQ(recorder->Count(ManifestEventSignal::UPDATE), 1) << "only the cached manifest was announced";
    EXPECT_FALSE(log.Contains("abc123")) << "secrets of answers stay out of the log";

    // What the client reported, for the record.
    std::string outcome = "nothing logged";
    for (const std::string& line : log.Texts()) {
        if (line.starts_with("[Quorrel] Manifest")) outcome = line.substr(0, line.find('\n'));
    }
    if (outcome.size() > 120) outcome = outcome.substr(0, 120) + "...";
    std::cout << fmt::format("[reliability] {}: {} attempt(s), no crash, cached manifest kept; {}\n",
                             fault.name, attempts, outcome);

    // The next trigger tries again.
    if (fault.attempts != 0) {
        service.Reply(200, R"({"parameters": {"Limit": 8}})");
        manager->ForcePush();
        ASSERT_TRUE(AwaitLoad());
        EXPECT_EQ(repository->Get("Limit", 0), 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ReliabilityTest, ::testing::ValuesIn(Faults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });
