// Engine demo: a board, a piece and a button in the real window, or headless for the
// given number of frames; --page elements puts the page of the element toolkit over them,
// --page windows the editor's window kit (a question over a widget window and a menu).
// Automation: --click presses the button, --screenshot PATH writes the last frame.
#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "Apps/EngineDemo/Scene/DemoScene.h"
#include "Apps/EngineDemo/Scene/ElementsPage.h"
#include "Apps/EngineDemo/Scene/WindowKitPage.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"

int main(int argc, char** argv) {
    Engine::Host::HostOptions options;
    long frames = 0;
    bool click = false;
    std::string screenshot;
    std::string page;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--hidden") {
            options.hiddenWindow = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (arg == "--click") {
            click = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (arg == "--page" && i + 1 < argc) {
            page = argv[++i];
        }
    }
    if (options.headless && frames == 0) frames = 120;

    auto host = Engine::Host::EngineHost::Create(options);
    // Without a window nothing can end an unlimited run.
    if (host->Headless() && frames == 0) frames = 120;
    Engine::UI::EventSystem::Current();
    auto demo = DemoScene::Build();
    std::shared_ptr<ElementsPage> elements;
    std::shared_ptr<WindowKitPage> windows;
    if (page == "windows")
        windows = WindowKitPage::Build(std::string(GAME_SOURCE_DIR) + "/Content/UISolution/WindowKit.uss");
    if (page == "elements")
        elements = ElementsPage::Build(std::string(GAME_SOURCE_DIR) + "/Content/Elements/DemoPage.uss");

    Engine::Input::ScriptedInput script;
    if (click) {
        // The button sits 260 reference pixels above the bottom edge.
        float scale = static_cast<float>(Engine::Render::Screen::Width()) / 1080.f;
        script.Tap(5, Engine::Render::Screen::Width() * 0.5f, 260.f * scale);
        script.Start();
        if (frames == 0) frames = 30;
    }
    if (!screenshot.empty()) {
        host->Run(frames > 1 ? frames - 1 : 0);
        host->RequestScreenshot(screenshot);
        host->Step();
    } else {
        host->Run(frames);
    }
    Engine::Log::Info(fmt::format("[Demo] {} frames, {} clicks", frames, demo->clicks));
    if (click && demo->clicks != 1) {
        Engine::Log::Error("[Demo] The scripted click did not reach the button");
        return 1;
    }
    return 0;
}
