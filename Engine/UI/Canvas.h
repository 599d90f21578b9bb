#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"

namespace Engine::Render {
class Camera;
}

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. In the screen-space modes its rect covers the screen (divided by
// the scale factor) and UI world positions are screen pixels from the lower left; in
// world space the rect is placed in the world and drawn through its camera.
class Canvas : public Engine::Scene::Component {
public:
    RenderMode GetRenderMode() const { return _mode; }
    void SetRenderMode(RenderMode mode) {
        _mode = mode;
        SortingChanged();
    }
    const std::shared_ptr<Engine::Render::Camera>& WorldCamera() const { return _camera; }
    void SetWorldCamera(std::shared_ptr<Engine::Render::Camera> camera) {
        _camera = std::move(camera);
        SortingChanged();
    }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) {
        _planeDistance = distance;
        SortingChanged();
    }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) {
        _sortingLayer = std::move(name);
        SortingChanged();
    }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        _sortingOrder = order;
        SortingChanged();
    }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scale) {
        scale = scale > 1e-4f ? scale : 1e-4f;
        if (_scaleFactor == scale) return;
        _scaleFactor = scale;
        MarkChanged();
    }
    // A nested canvas draws with its own order when this is set.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool on) {
        _overrideSorting = on;
        SortingChanged();
    }
    bool IsRootCanvas() const;

    // Places the root rect for the current screen (run before layout and drawing).
    void UpdatePlacement();
    // UI world point (screen pixels in the screen modes) of a screen point, and back.
    Engine::Scene::Vec2 ScreenToCanvasWorld(Engine::Scene::Vec2 screen) const;
    Engine::Scene::Vec2 CanvasWorldToScreen(Engine::Scene::Vec3 world) const;

    // Enabled root canvases in draw order (sorting layer, order, then enabling order).
    static std::vector<std::shared_ptr<Canvas>> RootCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Placement, mode and sorting decide the draw order of every canvas.
    void SortingChanged();

    RenderMode _mode = RenderMode::ScreenSpaceOverlay;
    std::shared_ptr<Engine::Render::Camera> _camera;
    float _planeDistance = 100.f;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    float _scaleFactor = 1.f;
    bool _overrideSorting = false;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets the canvas scale factor from the screen size against a reference resolution.
class CanvasScaler : public Engine::Scene::Component {
public:
    ScaleMode GetScaleMode() const { return _mode; }
    void SetScaleMode(ScaleMode mode) {
        _mode = mode;
        MarkChanged();
    }
    Engine::Scene::Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Engine::Scene::Vec2 reference) {
        _reference = reference;
        MarkChanged();
    }
    ScreenMatchMode GetScreenMatchMode() const { return _match; }
    void SetScreenMatchMode(ScreenMatchMode mode) {
        _match = mode;
        MarkChanged();
    }
    // 0 matches the width, 1 the height, between them on a logarithmic scale.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) {
        _matchWidthOrHeight = Engine::Scene::Mathf::Clamp01(match);
        MarkChanged();
    }
    float ConstantScaleFactor() const { return _constant; }
    void SetConstantScaleFactor(float scale) {
        _constant = scale;
        MarkChanged();
    }

    static float ComputeScale(Engine::Scene::Vec2 screen, Engine::Scene::Vec2 reference, ScreenMatchMode mode,
                              float match);
    void Apply();

private:
    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Engine::Scene::Vec2 _reference{1080.f, 1920.f};
    ScreenMatchMode _match = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.f;
    float _constant = 1.f;
};

// Fades and gates a subtree: alpha multiplies down the tree, a non-interactable group
// makes its controls ignore input, and one that does not block raycasts lets hits
// through to what lies below.
class CanvasGroup : public Engine::Scene::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) {
        _alpha = Engine::Scene::Mathf::Clamp01(alpha);
        MarkChanged(false);
    }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) {
        _interactable = on;
        MarkChanged(false);
    }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) {
        _blocksRaycasts = on;
        MarkChanged(false);
    }
    // Stops the groups above from applying.
    bool IgnoreParentGroups() const { return _ignoreParents; }
    void SetIgnoreParentGroups(bool on) {
        _ignoreParents = on;
        MarkChanged(false);
    }

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParents = false;
};

// The hit testing of a canvas's graphics. A canvas without one is still hit (the UI system
// tests every canvas); switching the ray-caster off takes the canvas out of the hits.
class GraphicRaycaster : public Engine::Scene::Component {};

struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The combined effect of the canvas groups on an object and its ancestors.
GroupState ResolveGroups(const Engine::Scene::GameObject& object);

}  // namespace Engine::UI
