/*
 * Turns the chosen mode into engine state: SetMode and Awake both run Apply, which sets the global
 * multisample level, the camera's permission for it and the FXAA material. The component's enabled
 * state follows that material, and the enable callbacks install and remove the screen pass. In
 * each pass the frame is read back, smoothed in memory and drawn over the full screen. All
 * instances share LevelOwner, which tells a dying component whether the global level is still its
 * own.
 */
#include "Tools/VFX/Antialiasing.h"

#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/RenderSystem.h"
#include "Tools/VFX/FxaaPass.h"
#include "Tools/VFX/QualitySettings.h"
#include "Tools/VFX/Shader.h"

namespace Tools::VFX {

namespace {

// The component whose mode set the global multisample level last.
const Antialiasing*& LevelOwner() {
    // The pointer is only compared, not followed. OnDestroy clears it, so a later component at the
    // same address is not taken for the owner.
    static const Antialiasing* owner = nullptr;
    return owner;
}

}  // namespace

void Antialiasing::SetMode(Algorithm mode) {
    _mode = mode;
    Apply();
}

void Antialiasing::Awake() {
    Apply();
}

void Antialiasing::SetQualityLevel(int samples) {
    QualitySettings::SetAntiAliasing(samples);
    LevelOwner() = this;
}

void Antialiasing::DisableMultisampling() {
    // Switching multisampling off also claims the level, so this component becomes its owner.
    SetQualityLevel(DefaultMSAA);
    if (auto camera = _camera.lock()) camera->SetAllowMsaa(false);
}

void Antialiasing::Apply() {
    // A live camera given through SetCamera is kept; the lookup runs only when there is none or it
    // has expired.
    if (!_camera.lock()) _camera = GetComponent<Engine::Render::Camera>();
    switch (_mode) {
        case Algorithm::None:
            DisableMultisampling();
            ReleaseFxaa();
            break;
        case Algorithm::FXAA:
            PrepareFxaa();
            DisableMultisampling();
            break;
        case Algorithm::MSAAx2:
        case Algorithm::MSAAx4:
        case Algorithm::MSAAx8: {
            ReleaseFxaa();
            // The enumerators are not sample counts: MSAAx4 has the value 3 but must give 4.
            const int samples = _mode == Algorithm::MSAAx2 ? 2 : _mode == Algorithm::MSAAx4 ? 4 : 8;
            SetQualityLevel(samples);
            if (auto camera = _camera.lock()) camera->SetAllowMsaa(true);
            break;
        }
        default:
            ReleaseFxaa();
            SetQualityLevel(DefaultMSAA);
            break;
    }
}

void Antialiasing::PrepareFxaa() {
    if (_fxaaInitialized) return;
    // Set before the lookup, so a missing shader is not searched for again every frame;
    // ReleaseFxaa clears it to allow a new try.
    _fxaaInitialized = true;
    if (auto shader = Shader::Find(FxaaPass::ShaderName)) {
        _fxaaMaterial = std::make_shared<Material>("VfxFXAA", shader);
        _fxaaMaterial->SetDontSave(true);
    }
    SetEnabled(_fxaaMaterial != nullptr);
}

void Antialiasing::ReleaseFxaa() {
    if (_fxaaMaterial) _fxaaMaterial->Destroy();
    _fxaaMaterial.reset();
    _fxaaInitialized = false;
    SetEnabled(false);
}

void Antialiasing::OnEnable() {
    if (_passInstalled) return;
    // The pass holds a weak handle, so the render system does not keep the component alive.
    std::weak_ptr<Antialiasing> weak = SharedFromThis<Antialiasing>();
    _pass = Engine::Render::RenderSystem::Instance().AddScreenPass(
        PassOrder, [weak](Engine::Render::IRenderBackend& backend) {
            if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->RenderImage(backend);
        });
    _passInstalled = true;
}

void Antialiasing::OnDisable() {
    if (!_passInstalled) return;
    Engine::Render::RenderSystem::Instance().RemoveScreenPass(_pass);
    _passInstalled = false;
}

void Antialiasing::OnDestroy() {
    if (_fxaaMaterial) _fxaaMaterial->Destroy();
    _fxaaMaterial.reset();
    _fxaaInitialized = false;
    OnDisable();
    // Another camera's component may have set the level since: that one keeps it.
    if (LevelOwner() == this) {
        QualitySettings::SetAntiAliasing(DefaultMSAA);
        LevelOwner() = nullptr;
    }
}

void Antialiasing::RenderImage(Engine::Render::IRenderBackend& backend) {
    if (_mode != Algorithm::FXAA) return;
    if (!_fxaaInitialized) PrepareFxaa();
    // Without the material the image passes unchanged: it is already in place.
    if (!_fxaaMaterial) return;
    const int width = backend.Width(), height = backend.Height();
    if (width <= 0 || height <= 0 || !backend.ReadPixels(_frame)) return;
    // The texture is kept between frames and rebuilt only on a size change. It starts without
    // pixels; the copy at the start of FxaaPass::Apply fills it.
    if (!_image || _image->Width() != width || _image->Height() != height)
        _image = std::make_shared<Engine::Render::Texture>(width, height, std::vector<std::uint8_t>{});
    FxaaPass::Apply(_frame, _image->MutablePixels(), width, height);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const Engine::Render::Vertex quad[4] = {
        {0.f, 0.f, {}, 0.f, 0.f}, {w, 0.f, {}, 1.f, 0.f}, {w, h, {}, 1.f, 1.f}, {0.f, h, {}, 0.f, 1.f}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    backend.DrawGeometry(_image.get(), quad, indices);
}

}  // namespace Tools::VFX
