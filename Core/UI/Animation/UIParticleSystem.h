#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/Graphic.h"

namespace Engine::Render {
class Texture;
}

namespace Core::UI {

// Draws the particles of the particle system on its object as quads of the UI canvas, so
// that effects sort, mask and scale with the other UI elements. The system's own renderer
// is switched off and the component advances the simulation itself.
class UIParticleSystem : public Engine::UI::Graphic {
public:
    static constexpr int MaxParticles = 14000;

    enum class SheetMode { WholeSheet, SingleRow, Sprites };
    // The frames of a texture sheet played over each particle's life.
    struct TextureSheetAnimation {
        bool enabled = false;
        int tilesX = 1;
        int tilesY = 1;
        SheetMode mode = SheetMode::WholeSheet;
        float cycleCount = 1.f;
        int rowIndex = 0;
        // Frame progress over the life fraction: the lower curve of a range, else a curve,
        // else a constant above 0.
        std::optional<Engine::Animation::AnimationCurve> curveMin;
        std::optional<Engine::Animation::AnimationCurve> curve;
        float constant = 0.f;
    };

    // Finds the particle system; false (and nothing drawn) when the object has none.
    bool Initialize();
    const std::shared_ptr<Engine::Render::Texture>& MainTexture() const { return _currentTexture; }
    // The texture of the particles; none draws plain white quads. A change re-initializes.
    void SetParticlesTexture(std::shared_ptr<Engine::Render::Texture> texture) {
        _particlesTexture = std::move(texture);
    }
    void SetTextureSheet(TextureSheetAnimation sheet) { _sheet = std::move(sheet); }
    // Simulate in the late tick (cheaper) instead of the tick.
    void SetFixedTime(bool fixed) { _fixedTime = fixed; }
    void SetUse3dRotation(bool use) { _use3dRotation = use; }
    // The renderer's stretched-billboard mode: particles trail behind their direction.
    void SetStretch(bool stretch, float lengthScale = 1.f) {
        _stretch = stretch;
        _stretchScale = lengthScale;
    }
    int Frames() const { return _textureSheetAnimationFrames; }

    void Populate(Engine::Render::DrawList& list, float alpha, float pixelScale) override;

    // The texture rectangle (left u, bottom v, right u, top v) of a particle's frame.
    static Engine::Scene::Vec4 FrameRect(const TextureSheetAnimation& sheet, float remainingLifetime,
                                         float startLifetime);
    // The corners (bottom left, top left, top right, bottom right) of one particle.
    static std::array<Engine::Scene::Vec3, 4> Corners(Engine::Scene::Vec2 position, float halfSize,
                                                      float angle, bool stretch, float stretchScale);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Simulate();
    void CheckTexture();
    void PrepareMaterial();

    std::shared_ptr<Engine::Render::ParticleSystem> _pSystem;
    std::vector<Engine::Render::ParticleSystem::ParticleState> _particles;
    std::array<Engine::Scene::Vec3, 4> _quad{};
    Engine::Scene::Vec4 _imageUV{0.f, 0.f, 1.f, 1.f};
    TextureSheetAnimation _sheet;
    int _textureSheetAnimationFrames = 0;
    Engine::Scene::Vec2 _textureSheetAnimationFrameSize{};
    std::shared_ptr<Engine::Render::Texture> _currentTexture;
    std::shared_ptr<Engine::Render::Texture> _particlesTexture;
    bool _stretch = false;
    float _stretchScale = 1.f;
    bool _fixedTime = true;
    bool _use3dRotation = false;
};

}  // namespace Core::UI
