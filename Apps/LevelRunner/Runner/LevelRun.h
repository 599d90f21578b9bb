#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Interface/Quillon/Direction.h"

namespace Apps::LevelRunner {

// One step of a scripted route at a time in seconds of the level's clock counted from the
// start of play: a swipe in a direction, or (trick) a tap on the first booster's button.
struct RouteStep {
    Game::Interface::Quillon::Direction direction = Game::Interface::Quillon::Direction::None;
    float time = 0.f;
    bool trick = false;
};

struct RunOptions {
    // A level file, or a catalog address of kind "level".
    std::string level;
    int seed = 0;
    std::vector<RouteStep> route;
    bool autopilot = false;
    // Level time after which a level still running is an error.
    float maxSeconds = 300.f;
    std::string contentFolder;
    // Boosters of each trick the player holds when the level starts.
    int trickItems = 0;
};

struct RunReport {
    // One JSON object: "level", "seed", "outcome", "fill", "time", "ticks" (and "error"); with
    // a trick step in the route also "tricks": the first booster's "used" count, "held"
    // amount and button "state" at the end.
    std::string line;
    // 0 for a win or a loss, 1 for an error.
    int exitCode = 1;
};

// Plays one level headless through the game's composition and level start, stepping frames
// of 1/60 s: the route's steps at their level times, the autopilot's when it is on. The
// player is a new one (the game's first grant), with a profile in a data folder of the run's
// own that is removed at the end: the device's saved player is never read or written.
RunReport RunLevel(const RunOptions& options);

// "R@0,T@1,D@1.5": a letter (U, D, L, R, or T for the trick) and a level time each, in time order.
// Throws std::invalid_argument naming the bad entry.
std::vector<RouteStep> ParseRoute(std::string_view text);

// `<level> [--seed N] [--route "R@0,..."] [--autopilot] [--max-seconds S] [--trick-items N]`;
// none with the reason in `error` when the arguments are wrong.
std::optional<RunOptions> ParseArguments(const std::vector<std::string>& arguments, std::string& error);

}  // namespace Apps::LevelRunner
