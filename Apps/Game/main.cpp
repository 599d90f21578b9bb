// The game. In a window when a display is there; headless it runs a bounded number of
// frames. Automation (the desktop host's flags, a tool beside the game): --autoplay runs
// the start sequence into the first level and exits 0 when the game reached it (1 when
// not); --levels N then plays N levels through the game's states with the level runner's
// autopilot and prints one JSON summary line; --screenshot PATH writes the last frame;
// --frame-log PATH writes one line per frame: its start on the monotonic clock, its wall
// time, the resident memory, the state, the levels played so far and the main thread's CPU
// time (what the game itself spent, apart from waiting on the display).
// --staging talks to the staging addresses of the server configuration (the local
// development server) for this run without storing that choice; without it, under the
// production addresses, the game contacts no server.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <time.h>

#include "Apps/Game/Composition/Autoplay.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/WorkerWait.h"

namespace {

// Resident memory in KiB (0 where the system does not say).
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (4096 / 1024);
}

// CPU time of the calling thread in milliseconds.
double ThreadCpuMs() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    // Cold start is measured from here to the first level being playable (logged once).
    const auto launched = std::chrono::steady_clock::now();
    Engine::Host::HostOptions options;
    long frames = 0;
    long levels = 0;
    bool autoplay = false;
    bool staging = false;
    std::string screenshot;
    std::string frameLogPath;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--hidden") {
            options.hiddenWindow = true;
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--staging") {
            staging = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (arg == "--levels" && i + 1 < argc) {
            levels = std::max(0L, std::atol(argv[++i]));
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--frame-log" && i + 1 < argc) {
            frameLogPath = argv[++i];
        }
    }
    std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "Content";
    if (std::filesystem::exists(content / "catalog.json")) options.contentFolder = content.string();

    auto host = Engine::Host::EngineHost::Create(options);
    std::shared_ptr<Core::Quorrel::ServerConfig> servers;
    if (!options.contentFolder.empty())
        servers = Apps::Game::Composition::GameComposition::LoadServerConfig(options.contentFolder, staging);
    auto game = Apps::Game::Composition::GameComposition::Build(servers, host->Audio());
    game->Start();

    bool reached = false;
    int played = 0;
    std::string summary;
    if (autoplay || host->Headless()) {
        // A bounded run: until the first level is reached (and a little after), or the N
        // levels are played, or the budget ends (a level lasts a few minutes at most). A given
        // frame count bounds the whole run. Otherwise the way to the first level waits on
        // worker threads (the profile, the level's content): that part is bounded by the wall
        // clock, as headless frames of an optimised build outrun a busy machine's workers, and
        // the budget counts the frames from the first level on.
        const bool counted = frames > 0;
        const long budget = counted ? frames : (autoplay && levels > 0 ? levels * 30000 : 1200);
        const auto deadline = std::chrono::steady_clock::now() + Engine::Runtime::WorkerTimeout;
        Apps::Game::Composition::Autoplay play(game);
        long after = 0;
        long inLevel = 0;
        std::FILE* frameLog = frameLogPath.empty() ? nullptr : std::fopen(frameLogPath.c_str(), "w");
        if (frameLog) std::fputs("frame start_s ms rss_kib state played cpu_ms\n", frameLog);
        for (long frame = 0;; ++frame) {
            const long used = counted ? frame : inLevel;
            if (used >= budget) break;
            if (!counted && !reached && std::chrono::steady_clock::now() >= deadline) break;
            if (!screenshot.empty() && used == budget - 1) host->RequestScreenshot(screenshot);
            const auto frameStart = std::chrono::steady_clock::now();
            const double cpuStart = frameLog ? ThreadCpuMs() : 0.0;
            host->Step();
            if (frameLog) {
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - frameStart;
                const std::string state = game->Started() ? game->StateName() : std::string("-");
                const std::chrono::duration<double> at = frameStart.time_since_epoch();
                std::fprintf(frameLog, "%ld %.6f %.2f %ld %s %d %.2f\n", frame, at.count(), took.count(),
                             ResidentKiB(), state.empty() ? "-" : state.c_str(), play.Played(),
                             ThreadCpuMs() - cpuStart);
            }
            if (reached) ++inLevel;
            if (!game->Started()) continue;
            if (!reached && game->StateName() == "CoreState" && !game->InTransition()) {
                reached = true;
                inLevel = 1;
                const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - launched;
                Engine::Log::Info(fmt::format("[Game] First level playable after {:.3f} s ({} frames)",
                                              spent.count(), frame + 1));
            }
            if (autoplay && levels > 0) {
                play.Step();
                // The next level's entry ends before the game is shut down.
                if (play.Played() >= levels && !game->InTransition()) break;
            } else if (reached && ++after > 30 && autoplay && screenshot.empty()) {
                break;
            }
        }
        if (frameLog) std::fclose(frameLog);
        played = play.Played();
        if (autoplay && levels > 0) summary = play.Summary();
    } else {
        host->Run(frames);
        reached = game->Started();
    }
    Engine::Runtime::MainLoop::Instance().Events().Quit.Invoke();
    game->Shutdown();
    Engine::Log::Info(
        fmt::format("[Game] {}", reached ? "Reached the first state" : "Did not reach the first state"));
    if (!summary.empty()) fmt::print("{}\n", summary);
    if (!autoplay) return 0;
    return reached && played >= levels ? 0 : 1;
}
