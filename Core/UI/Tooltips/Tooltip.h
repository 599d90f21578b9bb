#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/UI/Base/UIComponent.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace Engine::Scene {
class RectTransform;
}

namespace Core::UI {

class LayoutElementConstraint;
class UIModuleInjector;

// The bubble beside its target: it opens on the side the parameters name (or the side with
// room), keeps its box inside the view's own rectangle by shifting it, and keeps the arrow on
// the target but never nearer than the arrow offset to the bubble's corners. It fades in and
// out over its duration; its content modules are injected into the bubble's root "root".
class Tooltip : public UIComponent<TooltipModel> {
public:
    struct Arrows {
        std::shared_ptr<Engine::Scene::RectTransform> left, top, right, bottom;
    };

    void Inject(Engine::Container::Injector& injector) override;

    void SetViews(const std::shared_ptr<Engine::Scene::RectTransform>& root, const Arrows& arrows,
                  const std::shared_ptr<UIModuleInjector>& injector);
    // The bubble's size cap, given the parameters' maximum width and height at every show.
    void SetConstraint(const std::shared_ptr<LayoutElementConstraint>& constraint) {
        _constraint = constraint;
    }
    // Played as the tooltip starts to show, while an audio manager is bound.
    void SetSoundShow(Core::Interface::Audio::AudioReference sound) { _soundShow = std::move(sound); }
    const Core::Interface::Audio::AudioReference& SoundShow() const { return _soundShow; }
    std::shared_ptr<Engine::Scene::RectTransform> Root() const { return _root.lock(); }
    float ArrowOffset() const { return _arrowOffset; }
    void SetArrowOffset(float offset) { _arrowOffset = offset; }
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    // The side chosen at the last placement.
    TooltipPosition Side() const { return _side; }
    std::optional<Engine::Scene::Vec3> Position() const { return _position; }
    Engine::Scene::Vec3 Offset() const { return _offset; }

    // Runs the model's click callback.
    void OnClick();
    // Places the bubble beside the target (run at show initiation, and every frame for a
    // moving target).
    void SetupPosition();
    // Shifts the bubble inside the view's rectangle and slides the arrow onto the target.
    void UpdatePosition();

    // The viewport point (0..1 across the screen) of a UI transform's world point.
    static Engine::Scene::Vec2 ViewportPosition(const Engine::Scene::Transform& transform,
                                                Engine::Scene::Vec3 world);

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;
    void LateUpdate() override;
    void OnDestroyed() override;

private:
    // Alpha 0 to 1 (show) or 1 to 0 (hide) over the duration on scaled time, eased in-out cubic.
    Engine::Tasks::Task<> Fade(bool in, Engine::Tasks::CancellationToken token);
    std::shared_ptr<Engine::Scene::RectTransform> ArrowOf(TooltipPosition side) const;
    void ApplyConstraint();

    // The view's own tree: weak, as a strong handle would hold it.
    std::weak_ptr<Engine::Scene::RectTransform> _root;
    std::weak_ptr<Engine::Scene::RectTransform> _arrowLeft, _arrowTop, _arrowRight, _arrowBottom;
    std::weak_ptr<UIModuleInjector> _injector;
    std::weak_ptr<LayoutElementConstraint> _constraint;
    // The capped rectangle's size in the template, taken at the first show.
    std::optional<Engine::Scene::Vec2> _naturalSize;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    Core::Interface::Audio::AudioReference _soundShow;
    float _arrowOffset = 50.f;
    float _duration = 0.35f;

    TooltipPosition _side = TooltipPosition::Above;
    std::weak_ptr<Engine::Scene::RectTransform> _arrow;
    bool _allowArrowShiftX = false;
    bool _allowArrowShiftY = false;
    std::optional<Engine::Scene::Vec3> _position;
    Engine::Scene::Vec3 _offset;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _destroy =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

}  // namespace Core::UI
