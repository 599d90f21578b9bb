/*
 * Sends the development server requests it has to turn down or contain, and checks that it goes on
 * working. A table of cases drives one parameterised test, which expects a given status and then a
 * normal answer to a second client. The remaining tests call the loopback predicates directly,
 * store a level whose id holds a parent-folder step, and use a raw socket to leave a request half
 * sent. Tests that need a server start their own, over a data folder named for the case, so they
 * share no stored state.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "Apps/DevServer/Server/Loopback.h"
#include "ServerUnderTest.h"

namespace {

namespace fs = std::filesystem;

// One request and the status it must get. The name serves twice, as the test's name and as its
// scratch folder, so it has to be unique and made of characters that suit both.
struct Refusal {
    const char* name;
    const char* method;
    std::string path;
    std::string body;
    httplib::Headers headers;
    int status;
};

// The brackets balance, so Nested(300) is 600 bytes of well-formed JSON: its 400 comes from the
// depth and not from a syntax error.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its largest body is 9 MiB, 9,437,184 bytes.
const std::vector<Refusal>& Refusals() {
    static const std::vector<Refusal> cases = {
        {"AnotherHost", "GET", "/liveops/environments", "", {{"Host", "example.org"}}, 403},
        {"AnotherHostWithThePort", "GET", "/liveops/environments", "", {{"Host", "example.org:47100"}}, 403},
        {"AHostThatOnlyBeginsLikeLoopback",
         "GET",
         "/liveops/environments",
         "",
         {{"Host", "127.0.0.1.example.org"}},
         403},
        {"ABodyOverTheLimit", "POST", "/leaderboard/insert", std::string(9u * 1024u * 1024u, 'a'), {}, 413},
        {"JsonNestedPastTheLimit", "POST", "/liveops/manifest?environment=production", Nested(300), {}, 400},
        {"NotJson", "POST", "/leaderboard/insert", "{", {}, 400},
        {"AContentPathThatClimbsOut", "GET", "/cdn/../catalog.json", "", {}, 404},
        {"AnEscapedContentPathThatClimbsOut", "GET", "/cdn/%2E%2E/catalog.json", "", {}, 404},
        {"AContentPathThatClimbsOutDeeper", "GET", "/cdn/LC/../../manifest.json", "", {}, 404},
        {"AnEmptyLevelId", "POST", "/levels/level/delete?group=g&level=&version=1", "", {}, 400},
    };
    return cases;
}

class DevServerRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(DevServerRefusalTest, Refuses) {
    const Refusal& refusal = GetParam();
    ServerUnderTest server(refusal.name);
    // Wrapping the method in std::string makes == compare text, not pointers. A method other than
    // GET goes out as a POST, and a GET case's body is not sent.
    auto result =
        std::string(refusal.method) == "GET"
            ? server.client->Get(refusal.path.c_str(), refusal.headers)
            : server.client->Post(refusal.path.c_str(), refusal.headers, refusal.body, "application/json");
    // The result is empty when no response came back, so a dropped connection stops the test here
    // before the dereference.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, refusal.status);
    // Still answering afterwards.
    httplib::Client again("127.0.0.1", server.server->Port());
    // The second client has its own connection, so the check doesn't depend on what the refusal
    // did to the first. It asks for the path the host cases use, this time with the client's own
    // Host header, and gets 200.
    auto fine = again.Get("/liveops/environments");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
}

// The generator turns the case name into the test name; gtest wants these unique and limited to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Refusals, DevServerRefusalTest, ::testing::ValuesIn(Refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DevServerPeerTest, OnlyThisMachineCounts) {
    for (const char* address : {"127.0.0.1", "127.8.9.10", "::1", "::ffff:127.0.0.1"})
        EXPECT_TRUE(Apps::DevServer::IsLoopbackAddress(address)) << address;
    // An address is numeric text here: "localhost" fails as an address, though the host check
    // below accepts it with a port.
    for (const char* address : {"10.0.0.2", "192.168.1.1", "::ffff:10.0.0.1", "fe80::1", "", "localhost"})
        EXPECT_FALSE(Apps::DevServer::IsLoopbackAddress(address)) << address;
    for (const char* host : {"127.0.0.1", "127.0.0.1:47100", "localhost:47100", "[::1]:47100", "[::1]"})
        EXPECT_TRUE(Apps::DevServer::IsLoopbackHost(host)) << host;
    // The first part of a name proves nothing: "localhost.example.org" and "[::1].example.org"
    // start like accepted hosts and are still refused.
    for (const char* host :
         {"example.org", "localhost.example.org", "[::1].example.org", "[::2]:1", "attacker:127"})
        EXPECT_FALSE(Apps::DevServer::IsLoopbackHost(host)) << host;
}

// Ids go into file names percent-encoded: a level id that climbs stays in its group's folder.
TEST(DevServerLevelTest, ALevelIdThatClimbsStaysInsideTheDataFolder) {
    ServerUnderTest server("climbing");
    ASSERT_EQ(server.Post("/levels/group/create?group=g", "")->status, 200);
    // In the query, ..%2Fx decodes to ../x, the same id that the body carries.
    auto created = server.Post("/levels/level/create?group=g&level=..%2Fx&version=1",
                               R"({"groupId":"g","id":"../x","data":{"a":1},"meta":{}})");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->status, 200);
    // The dots are encoded along with the slash, so ../x becomes the single file name
    // %2E%2E%2Fx.json.
    EXPECT_TRUE(fs::is_regular_file(server.data / "levels" / "g" / "%2E%2E%2Fx.json"));
    // Places a raw id could reach by climbing: from levels/g, ../x.json would be levels/x.json,
    // and the other two lie further up.
    for (const fs::path& outside :
         {server.data / "levels" / "x.json", server.data / "x.json", server.data.parent_path() / "x.json"})
        EXPECT_FALSE(fs::exists(outside)) << outside;
    auto loaded = server.Get("/levels/level?group=g&level=..%2Fx&version=1");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(ServerUnderTest::Json(loaded)["data"]["a"], 1);
    auto catalogue = ServerUnderTest::Json(server.Get("/levels"));
    // After the reserved "balance".
    EXPECT_EQ(catalogue["data"][1]["levels"][0]["levelID"], "../x");
}

// A client that sends half a request and stalls is dropped after the read time-out, so it
// holds no worker.
TEST(DevServerLimitTest, AStalledClientIsDropped) {
    ServerUnderTest server("stalled");
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(server.server->Port()));
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The header promises 100 bytes and 3 follow, so the server is left waiting for 97 that never
    // come.
    const std::string partial =
        "POST /analytics HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\nabc";
    ASSERT_EQ(::send(fd, partial.data(), partial.size(), 0), static_cast<ssize_t>(partial.size()));
    // Bounds each recv to 30 seconds, so a server that never closes fails the test instead of
    // hanging it.
    timeval bound{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    const auto started = std::chrono::steady_clock::now();
    char buffer[512];
    ssize_t got = 0;
    // Discards whatever the server may send before closing. The loop ends with 0 on an orderly
    // close and with -1 on an error or when the 30 seconds run out.
    while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
    }
    const auto waited = std::chrono::steady_clock::now() - started;
    ::close(fd);
    EXPECT_EQ(got, 0) << "the server closed the connection";
    // The limit lies below the 30-second receive bound, so running into that bound can't pass for
    // a drop by the server.
    EXPECT_LT(waited, std::chrono::seconds(25));
}

}  // namespace
