#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/UI/Image.h"

// Screenshot tests draw into a hidden 540 x 960 window (half the reference resolution) and read
// pixels back. Header only: a test using it links Engine.Host and Engine.Render through its module.
namespace Engine::Testing {

// Colours alike within the tolerance on each channel (alpha ignored).
inline bool Near(Engine::Render::Rgba8 a, Engine::Render::Rgba8 b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A screenshot of the test window; not Valid() when the file is missing or of another size.
class Frame {
public:
    explicit Frame(const std::string& path) : _texture(Engine::Render::Texture::Load(path)) {}
    bool Valid() const { return _texture && _texture->Width() == 540 && _texture->Height() == 960; }
    Engine::Render::Rgba8 At(int x, int yFromTop) const {
        std::size_t i = (static_cast<std::size_t>(yFromTop) * 540 + x) * 4;
        const auto& p = _texture->Pixels();
        return Engine::Render::Rgba8{p[i], p[i + 1], p[i + 2], p[i + 3]};
    }

private:
    std::shared_ptr<Engine::Render::Texture> _texture;
};

// A host that really draws, in a hidden window on SDL's dummy video and audio drivers, so it
// runs with no display; check Headless() for a machine where even that fails.
inline std::unique_ptr<Engine::Host::EngineHost> CreateHiddenHost() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Host::HostOptions options;
    options.hiddenWindow = true;
    return Engine::Host::EngineHost::Create(options);
}

// The scratch-folder path a screenshot of that name is written to.
inline std::string ScreenshotPath(const std::string& name) {
    return Engine::Testing::ScratchFolder().string() + "/" + name;
}

// Takes a screenshot of the next frame (stepping it) and reads it back; the caller checks
// host.ScreenshotWritten().
inline Frame Capture(Engine::Host::EngineHost& host, const std::string& name) {
    const std::string path = ScreenshotPath(name);
    host.RequestScreenshot(path);
    host.Step();
    return Frame(path);
}

// A plain image of that colour stretched over the whole of its parent: the screen under test.
inline std::shared_ptr<Engine::Scene::GameObject> FillScreen(
    const std::string& name, const std::shared_ptr<Engine::Scene::GameObject>& parent, const char* hex) {
    auto object = Engine::Scene::GameObject::CreateUI(name, parent);
    auto rect = object->GetRectTransform();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    object->AddComponent<Engine::UI::Image>()->SetColor(Engine::Render::ColorFromHex(hex));
    return object;
}

}  // namespace Engine::Testing
