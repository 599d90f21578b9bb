#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::Render {

struct Ray {
    Engine::Scene::Vec3 origin;
    Engine::Scene::Vec3 direction;
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Engine::Scene::Vec3 normal;
    float distance = 0.f;

    Plane(Engine::Scene::Vec3 inNormal, Engine::Scene::Vec3 point);
    // Whether the ray meets the plane in front of its origin, and how far along it; a ray
    // parallel to the plane (within the float tolerance) meets it nowhere.
    bool Raycast(const Ray& ray, float& enter) const;
};

// An orthographic camera looking down +z. Screen positions are pixels from the lower
// left of the screen; viewport positions run 0..1 over the camera's viewport rect.
class Camera : public Engine::Scene::Component {
public:
    // Half the visible height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 1e-6f ? size : 1e-6f; }
    // Width over height; follows the screen unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0.f; }
    Engine::Scene::Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Engine::Scene::Color color) { _background = color; }
    // Bit per layer (0 to 31) that this camera draws.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u; }
    // Cameras draw by ascending depth; the lowest clears the frame.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Normalised viewport rect on the screen.
    Engine::Scene::Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Engine::Scene::Rect rect) { _viewport = rect; }
    // Multisampling is a switch of the device; here it is kept and ignored.
    bool AllowMsaa() const { return _msaa; }
    void SetAllowMsaa(bool on) { _msaa = on; }

    float PixelWidth() const;
    float PixelHeight() const;

    Engine::Scene::Vec3 WorldToScreenPoint(Engine::Scene::Vec3 world) const;
    Engine::Scene::Vec3 ScreenToWorldPoint(Engine::Scene::Vec3 screen) const;
    Engine::Scene::Vec3 WorldToViewportPoint(Engine::Scene::Vec3 world) const;
    Engine::Scene::Vec3 ViewportToWorldPoint(Engine::Scene::Vec3 viewport) const;
    Engine::Scene::Vec3 ScreenToViewportPoint(Engine::Scene::Vec3 screen) const;
    Ray ScreenPointToRay(Engine::Scene::Vec3 screen) const;
    // The visible world rectangle.
    Engine::Scene::Rect WorldRect() const;
    bool IsVisible(const Engine::Scene::Bounds& bounds) const;

    // Enabled cameras of loaded scenes, by ascending depth.
    static std::vector<std::shared_ptr<Camera>> AllCameras();
    // The first enabled camera tagged "MainCamera", else the first camera; null when none.
    static std::shared_ptr<Camera> Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.f;
    float _aspect = 0.f;
    Engine::Scene::Color _background{0.169f, 0.176f, 0.431f, 1.f};
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    float _depth = 0.f;
    Engine::Scene::Rect _viewport{0.f, 0.f, 1.f, 1.f};
    bool _msaa = false;
};

}  // namespace Engine::Render
