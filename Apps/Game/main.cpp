// The game. In a window when a display is there; headless it runs a bounded number of
// frames. Automation: --autoplay runs the start sequence to the first state and exits 0
// when the game reached it (1 when not); --screenshot PATH writes the last frame.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "Apps/Game/Composition/GameComposition.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/Log.h"

int main(int argc, char** argv) {
    Engine::Host::HostOptions options;
    long frames = 0;
    bool autoplay = false;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--hidden") {
            options.hiddenWindow = true;
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        }
    }
    std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "Content";
    if (std::filesystem::exists(content / "catalog.json")) options.contentFolder = content.string();

    auto host = Engine::Host::EngineHost::Create(options);
    auto game = Apps::Game::Composition::GameComposition::Build(nullptr, host->Audio());
    game->Start();

    if (autoplay || host->Headless()) {
        // A bounded run: until the first state is reached (and a little after), or the budget ends.
        long budget = frames > 0 ? frames : 1200;
        long after = 0;
        for (long frame = 0; frame < budget; ++frame) {
            if (!screenshot.empty() && frame == budget - 1) host->RequestScreenshot(screenshot);
            host->Step();
            if (game->Started() && ++after > 30 && autoplay && screenshot.empty()) break;
        }
    } else {
        host->Run(frames);
    }
    bool started = game->Started();
    Engine::Runtime::MainLoop::Instance().Events().Quit.Invoke();
    game->Shutdown();
    Engine::Log::Info(
        fmt::format("[Game] {}", started ? "Reached the first state" : "Did not reach the first state"));
    return autoplay && !started ? 1 : 0;
}
