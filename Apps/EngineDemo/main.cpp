// Engine demo: runs the main loop; headless it steps a fixed number of frames and exits.
#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"

int main(int argc, char** argv) {
    bool headless = false;
    int frames = 120;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        }
    }

    using namespace Engine::Runtime;
    auto& loop = MainLoop::Instance();
    int ticks = 0;
    auto tick = loop.Subscribe(Phase::Tick, [&] { ++ticks; });

    if (headless) {
        for (int i = 0; i < frames; ++i) loop.RunFrame(1.f / 60.f);
    } else {
        auto stop = loop.Subscribe(Phase::EndOfFrame, [&] {
            if (ticks >= frames) loop.RequestQuit();
        });
        loop.Run();
    }
    Engine::Log::Info(fmt::format("[Demo] Ran {} frames, {:.2f} s", ticks, Time::TimeSinceStart()));
    return 0;
}
