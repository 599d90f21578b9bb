// Animation graph demo: one batch of graph animations on a grid of sprite tiles, in the real
// window or headless for the given number of frames. --screenshot PATH writes the last frame.
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Apps/AnimationGraphDemo/Scene/GraphDemoScene.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/Log.h"

int main(int argc, char** argv) {
    Engine::Host::HostOptions options;
    long frames = 0;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--hidden") {
            options.hiddenWindow = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        }
    }
    auto host = Engine::Host::EngineHost::Create(options);
    // Without a window nothing can end an unlimited run.
    if (host->Headless() && frames == 0) frames = 240;
    auto demo = AnimationGraphDemo::GraphDemoScene::Build();
    demo->PlayBatch();
    // Without a window, frames are fixed steps of 1/60 s; with one, real time.
    auto run = [&](long count) {
        if (host->Headless()) {
            for (long k = 0; k < count; ++k) host->Step();
        } else {
            host->Run(count);
        }
    };
    if (!screenshot.empty()) {
        run(frames > 1 ? frames - 1 : 0);
        host->RequestScreenshot(screenshot);
        host->Step();
    } else {
        run(frames);
    }
    const bool done = demo->controller->GetAnimationsGraph()->IsEmpty();
    Engine::Log::Info(
        fmt::format("[AnimationGraphDemo] {} frames, batch {}", frames, done ? "done" : "playing"));
    return 0;
}
