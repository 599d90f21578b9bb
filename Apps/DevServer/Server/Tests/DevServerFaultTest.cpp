/*
 * Arms faults through the development endpoint and checks how far they reach. The table test
 * spoils one manifest answer, then asks again and expects a good one. The other test holds an
 * answer on one path, and shows that a different path still answers and that stopping the server
 * releases the waiting client.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "ServerUnderTest.h"

namespace {

using namespace std::chrono_literals;

// Both "/liveops" and "/liveops/manifest" faults in the table are expected to hit this path.
constexpr const char* ManifestPath = "/liveops/manifest?environment=production";
constexpr const char* ManifestBody = R"({"user_id":"u1"})";

struct FaultCase {
    const char* name;
    std::string fault;
    // The spoiled answer: whether one arrived, and what it says.
    bool answered;
    // Not looked at when no answer is expected, as in the "Cut" row, and neither is json.
    int status;
    bool json;
};

const std::vector<FaultCase>& Cases() {
    static const std::vector<FaultCase> cases = {
        {"Status", R"({"path":"/liveops","kind":"status","status":502})", true, 502, true},
        {"NotJson", R"({"path":"/liveops/manifest","kind":"notjson"})", true, 200, false},
        {"Cut", R"({"path":"/liveops","kind":"cut"})", false, 0, false},
        {"Late", R"({"path":"/liveops","kind":"late","seconds":0.5})", true, 200, true},
    };
    return cases;
}

class DevServerFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DevServerFaultTest, SpoilsTheNextAnswerOnly) {
    const FaultCase& fault = GetParam();
    ServerUnderTest server(std::string("fault") + fault.name);
    // The fault must be armed before the request it is to spoil.
    ASSERT_EQ(server.Post("/dev/faults", fault.fault)->status, 200);
    auto spoiled = server.Post(ManifestPath, ManifestBody);
    ASSERT_EQ(static_cast<bool>(spoiled), fault.answered);
    if (spoiled) {
        EXPECT_EQ(spoiled->status, fault.status);
        // accept reports validity without throwing, so one line serves both valid and broken
        // bodies.
        EXPECT_EQ(nlohmann::json::accept(spoiled->body), fault.json) << spoiled->body;
    }
    // A new client brings its own connection, so the state of the spoiled one cannot affect the
    // second answer.
    httplib::Client fresh("127.0.0.1", server.server->Port());
    auto next = fresh.Post(ManifestPath, ManifestBody, "application/json");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->status, 200);
    EXPECT_TRUE(nlohmann::json::accept(next->body));
}

INSTANTIATE_TEST_SUITE_P(Faults, DevServerFaultTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A held answer keeps one worker; the other paths keep answering at once, and stopping the
// server ends the held one.
TEST(DevServerHeldAnswerTest, ANeverFaultOnOnePathLeavesTheOthersAnswering) {
    ServerUnderTest server("never");
    ASSERT_EQ(server.Post("/dev/faults", R"({"path":"/analytics","kind":"never","count":2})")->status, 200);
    const int port = server.server->Port();
    auto held = std::async(std::launch::async, [port] {
        httplib::Client client("127.0.0.1", port);
        // Longer than all the waits below together (0.3 s, 5 s and 30 s), so that the client's own
        // timeout does not end the request and pass for the effect of Stop.
        client.set_read_timeout(60, 0);
        return static_cast<bool>(
            client.Post("/analytics", "batchParams=a", "application/x-www-form-urlencoded"));
    });
    EXPECT_EQ(held.wait_for(300ms), std::future_status::timeout) << "the analytics answer is held";
    const auto started = std::chrono::steady_clock::now();
    auto manifest = server.Post(ManifestPath, ManifestBody);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    // Must come before the end of the test: the future from std::async blocks in its destructor
    // until the request is over.
    server.server->Stop();
    EXPECT_EQ(held.wait_for(30s), std::future_status::ready) << "stopping ends the held answer";
}

}  // namespace
