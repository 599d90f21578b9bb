// The level editor's board on its own: a stored level of Content/ on the editable board in the
// window; the mouse drags the camera, which glides on and springs back. --level N picks the
// level (10 by default), --frames N and --headless as in the other apps.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Host/EngineHost.h"
#include "Engine/Log/Log.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/LevelEditor/TestScene/EditorBoardScene.h"

namespace {

int Run(int argc, char** argv) {
    Engine::Host::HostOptions options;
    long frames = 0;
    int level = 10;
    std::string content = "Content";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (arg == "--level" && i + 1 < argc) {
            level = std::atoi(argv[++i]);
        } else if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        }
    }
    Game::Quillon::QuillonJsonTypes::Register();
    auto host = Engine::Host::EngineHost::Create(options);
    if (host->Headless() && frames == 0) frames = 240;
    auto scene = Game::Quillon::LevelEditor::EditorBoardScene::Create(content);
    std::ifstream file(fmt::format("{}/Levels/Level_{}.json", content, level));
    std::stringstream text;
    text << file.rdbuf();
    const auto document = Game::Quillon::LevelFile::Read(text.str());
    scene->Load(document.DataAs<Game::Quillon::LevelData>()).Result();
    scene->AttachToLoop();
    if (host->Headless()) {
        for (long k = 0; k < frames; ++k) host->Step();
    } else {
        host->Run(frames);
    }
    Engine::Log::Info(fmt::format("[EditorBoard] level {}: {} cells", level, scene->Views()->Views().size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        Engine::Log::Exception("[EditorBoard]", error);
    } catch (...) {
        Engine::Log::Error("[EditorBoard] an unknown failure");
    }
    return 1;
}
