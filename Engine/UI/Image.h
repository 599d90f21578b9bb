#pragma once

#include <memory>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain, optionally rounded, rectangle) stretched over the rect.
class Image : public Graphic {
public:
    const std::shared_ptr<Engine::Render::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite) {
        if (_sprite == sprite) return;
        _sprite = std::move(sprite);
        MarkChanged();
    }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) {
        _type = type;
        MarkChanged(false);
    }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) {
        _fillMethod = method;
        MarkChanged(false);
    }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) {
        amount = Engine::Scene::Mathf::Clamp01(amount);
        if (_fillAmount == amount) return;
        _fillAmount = amount;
        MarkChanged(false);
    }
    // Horizontal: 0 from the left, 1 from the right; vertical: 0 from the bottom, 1 from the top.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) {
        _fillOrigin = origin;
        MarkChanged(false);
    }
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool clockwise) {
        _clockwise = clockwise;
        MarkChanged(false);
    }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) {
        _preserveAspect = preserve;
        MarkChanged(false);
    }
    // Rounded corners for plain rectangles, in canvas pixels.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) {
        _cornerRadius = radius < 0.f ? 0.f : radius;
        MarkChanged(false);
    }
    // Alpha below which a sprite pixel lets hits through (0: the whole rect hits).
    float AlphaHitThreshold() const { return _alphaHit; }
    void SetAlphaHitThreshold(float threshold) {
        _alphaHit = threshold;
        MarkChanged(false);
    }

    // The rect actually drawn (after preserve aspect), in local space.
    Engine::Scene::Rect DrawnRect() const;
    void Populate(Engine::Render::DrawList& list, float alpha, float pixelScale) override;
    bool HitTest(Engine::Scene::Vec2 local) const override;
    bool KeepsGeometry() const override { return true; }
    Engine::Scene::Vec2 PreferredSize() const override;
    void SetNativeSize();

private:
    void PopulateRounded(Engine::Render::DrawList& list, Engine::Scene::Rect rect,
                         Engine::Render::Rgba8 color);
    void PopulateRadial(Engine::Render::DrawList& list, Engine::Scene::Rect rect, Engine::Render::Rgba8 color,
                        Engine::Scene::Vec4 uv);

    std::shared_ptr<Engine::Render::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.f;
    int _fillOrigin = 0;
    bool _clockwise = true;
    bool _preserveAspect = false;
    float _cornerRadius = 0.f;
    float _alphaHit = 0.f;
};

}  // namespace Engine::UI
