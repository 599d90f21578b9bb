/*
 * One test follows a first start and a won level through three receivers: the collector, the
 * analytics SDK and the attribution SDK. The collector's side is read back from the file of
 * batches its server writes, by helpers that flatten it into lines and find an event's position.
 * The SDKs are asked directly for the events they hold. The order matters: start-up is checked
 * first, then the attribution events are counted just before the win, so that only what the win
 * adds is judged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Engine/Sdk/AttributionSdk.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace {

// Every line the collector of the run has received, in order.
std::vector<std::string> Received(const std::filesystem::path& batches) {
    // The file is read anew on each call, which lets the waits below poll it. While it does not
    // exist yet, the result is simply empty.
    std::ifstream in(batches);
    std::vector<std::string> lines;
    for (std::string batch; std::getline(in, batch);) {
        // Each line of the file must be one whole JSON document with a "lines" array; parse and at
        // throw otherwise.
        const auto document = nlohmann::json::parse(batch);
        for (const auto& line : document.at("lines")) lines.push_back(line.get<std::string>());
    }
    return lines;
}

// The position of the first line naming the event, or -1.
long Position(const std::vector<std::string>& lines, const std::string& event) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        // The separator on both sides makes the name match whole: looking for "level_1" does not
        // find "level_10".
        return line.find("#is#event=" + event + "#is#") != std::string::npos;
    });
    return found == lines.end() ? -1 : static_cast<long>(found - lines.begin());
}

}  // namespace

// A first start under staging: the device and the start-up stages reach the collector in
// their order, the install the analytics SDK, and a won level each bridge once.
TEST(TrackersTest, AFirstStartReportsTheDeviceTheStagesTheInstallAndTheWonLevels) {
    Apps::Game::Composition::Testing::ServerRun run("trackers");
    const int port = run.server->Port();
    Apps::Game::Composition::Testing::ComposedGame composed(
        "trackers", nullptr, [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto& loop = composed.loop;
    ASSERT_TRUE(loop.StepUntil([&] { return composed.game->Started(); })) << "the start sequence did not end";

    const auto batches = Engine::Testing::ScratchFolder() / "trackers-server" / "analytics.jsonl";
    const std::vector<std::string> stages{"loading_initial", "user_environment", "loading_startup",
                                          "loading_setuped", "loading_complete"};
    ASSERT_TRUE(loop.StepUntil([&] { return Position(Received(batches), "loading_complete") >= 0; }))
        << "the start-up stages never reached the collector";
    // One snapshot serves all the checks below, so positions and lines belong to the same list
    // even if more batches arrive.
    const auto lines = Received(batches);
    std::vector<long> positions;
    for (const auto& stage : stages) positions.push_back(Position(lines, stage));
    // A missing stage gives -1. In the middle it breaks the order, as in 0, -1, 2; at the front it
    // may still be sorted, which the second condition catches.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()) && positions.front() >= 0)
        << "stages out of order or missing";
    const auto& device = lines[static_cast<std::size_t>(Position(lines, "user_environment"))];
    EXPECT_NE(device.find("#is#graphics_memory=0#is#"), std::string::npos) << device;
    EXPECT_NE(device.find("#is#screen_dpi="), std::string::npos) << device;

    auto sdk = composed.Get<Engine::Sdk::AnalyticsSdk>();
    EXPECT_TRUE(loop.StepUntil([&] { return !sdk->EventsNamed("install").empty(); }))
        << "the first start sent no install";
    EXPECT_EQ(sdk->EventsNamed("install").size(), 1u);

    // The first level, played and won: its end reaches each SDK once (the level's own
    // tracker reports to the collector only).
    auto attribution = composed.Get<Engine::Sdk::AttributionSdk>();
    // The level is fetched anew on each step, since it may be null until the game has entered it.
    // The win is forced only once the level has started and the transition is over.
    ASSERT_TRUE(loop.StepUntil([&] {
        auto level = Apps::Game::Composition::Testing::Level(*composed.game);
        return level && level->IsStarted() && !composed.game->InTransition();
    })) << "the first level did not start";
    // Start-up may already have tracked events, so the win is measured against this count and not
    // against zero.
    const auto tracked = attribution->TrackedEvents().size();
    Apps::Game::Composition::Testing::Level(*composed.game)->ForceWin();
    ASSERT_TRUE(loop.StepUntil([&] { return attribution->TrackedEvents().size() > tracked; }))
        << "the won level never reached the attribution SDK";
    // The wait above ends at the first event. These extra seconds give a duplicate time to show up
    // before the counts are checked.
    loop.StepSeconds(3.0);
    EXPECT_EQ(sdk->EventsNamed("level_1").size(), 1u);
    ASSERT_EQ(attribution->TrackedEvents().size(), tracked + 1);
    EXPECT_EQ(attribution->TrackedEvents().back().token, "l01k3p");
    EXPECT_TRUE(loop.StepUntil([&] { return Position(Received(batches), "level_win") >= 0; }))
        << "the collector never heard of the win";
}
