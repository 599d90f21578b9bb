#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Scene/Component.h"
#include "Tools/VFX/Material.h"

namespace Tools::VFX {

// Switches its camera's picture between no anti-aliasing, the FXAA pass and multisampling at
// 2, 4 or 8 samples. The multisample level is global: the last component to apply a mode
// decides it, and destroying a component resets it to 0 only when that component set it.
// The component is enabled only in FXAA mode with the FXAA material, and its image pass runs
// while it is enabled: the engine has no per-camera image, so the pass is a screen pass run
// after the cameras and before the canvases, reading the frame back where the backend can
// (a frame that cannot be read is left as drawn).
class Antialiasing : public Engine::Scene::Component {
public:
    enum class Algorithm { None = 0, FXAA = 1, MSAAx2 = 2, MSAAx4 = 3, MSAAx8 = 4 };
    static constexpr int DefaultMSAA = 0;
    // Screen pass order: after the cameras, before the canvases.
    static constexpr int PassOrder = -100;

    Algorithm Mode() const { return _mode; }
    void SetMode(Algorithm mode);
    std::shared_ptr<Engine::Render::Camera> GetCamera() const { return _camera.lock(); }
    void SetCamera(const std::shared_ptr<Engine::Render::Camera>& camera) { _camera = camera; }
    const std::shared_ptr<Material>& FxaaMaterial() const { return _fxaaMaterial; }
    bool PassInstalled() const { return _passInstalled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    void PrepareFxaa();
    void ReleaseFxaa();
    void DisableMultisampling();
    void SetQualityLevel(int samples);
    void RenderImage(Engine::Render::IRenderBackend& backend);

    Algorithm _mode = Algorithm::None;
    // Usually on the same object: a strong handle would keep the object alive through itself.
    std::weak_ptr<Engine::Render::Camera> _camera;
    bool _fxaaInitialized = false;
    std::shared_ptr<Material> _fxaaMaterial;
    bool _passInstalled = false;
    std::uint64_t _pass = 0;
    std::vector<std::uint8_t> _frame;
    std::vector<std::uint8_t> _smoothed;
    std::shared_ptr<Engine::Render::Texture> _image;
};

}  // namespace Tools::VFX
