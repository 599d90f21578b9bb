#pragma once

#include <memory>

#include <string>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Game/Winstreak/WinstreakConfig.h"

namespace Core::UI {
class ProgressBar;
class Timer;
class TooltipController;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::Scene {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine::Scene
namespace Engine::UI {
class Text;
}

namespace Game::Winstreak {

class WinstreakModel;

// A checkpoint on the ladder: its number and reward box until passed, then a tick.
class WinstreakCheckpointView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    struct Views {
        std::shared_ptr<Engine::UI::Text> milestone;
        std::shared_ptr<Engine::Scene::GameObject> tick;
        std::shared_ptr<Engine::Scene::GameObject> box;
        std::shared_ptr<Engine::Scene::RectTransform> bestScoreContainer;
        std::shared_ptr<Engine::Scene::Transform> tooltipAnchor;
        std::string tooltip;
        // Takes the trigger "Active" when the checkpoint is reached.
        std::shared_ptr<Engine::Animation::Animator> animator;
    };
    static constexpr const char* ACTIVE = "Active";
    void SetViews(const Views& views) { _views = views; }
    void Inject(Engine::Container::Injector& injector) override;
    // The checkpoint's rewards in a tooltip beside its box.
    void OnRewardClick();

    void Initialize(int milestoneIndex, const CheckpointData& data, bool reached);
    void Reach();
    bool Reached() const;
    const std::shared_ptr<Engine::Scene::RectTransform>& BestScoreContainer() const {
        return _views.bestScoreContainer;
    }

protected:
    void OnDestroy() override { _views = {}; }

private:
    Views _views;
    CheckpointData _data;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
};

// The last checkpoint at the top of the ladder, with the best-score mark when the player's
// best run reached it.
class WinstreakFinishView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    struct Views {
        std::shared_ptr<Engine::UI::Text> milestone;
        std::shared_ptr<Engine::Scene::GameObject> bestScore;
        std::shared_ptr<Engine::Scene::Transform> tooltipAnchor;
        std::string tooltip;
    };
    void SetViews(const Views& views) { _views = views; }
    void Inject(Engine::Container::Injector& injector) override;
    void OnClick();
    void Initialize(int milestoneIndex, const CheckpointData& data, bool bestScore);
    bool BestScoreShown() const;

protected:
    void OnDestroy() override { _views = {}; }

private:
    Views _views;
    CheckpointData _data;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
};

// The checkpoint being climbed: its wins as "streak/needed" with a bar, and the countdown.
class WinstreakMainCurrentCheckpointInfoView final : public Engine::Scene::Component,
                                                     public Engine::Container::IInjectable {
public:
    struct Views {
        std::shared_ptr<Core::UI::Timer> timer;
        std::shared_ptr<Core::UI::ProgressBar> progressBar;
        std::shared_ptr<Engine::UI::Text> progressText;
        std::shared_ptr<Engine::Scene::Transform> tooltipAnchor;
        std::string tooltip;
    };
    void SetViews(const Views& views) { _views = views; }
    void Inject(Engine::Container::Injector& injector) override;
    // The shown checkpoint's rewards in a tooltip below the view.
    void OnRewardClick();

    void Initialize(const std::shared_ptr<WinstreakModel>& model);
    void UpdateCheckpoint(int checkpoint, int streak);
    Engine::Tasks::Task<> UpdateProgress(int to, float duration);

    int Checkpoint() const { return _checkpoint; }
    int CurrentStreak() const { return _currentStreak; }

protected:
    void OnDestroy() override { _views = {}; }

private:
    int WinCount() const;
    void ShowCount(int streak) const;

    Views _views;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::weak_ptr<WinstreakModel> _model;
    int _checkpoint = 0;
    int _currentStreak = 0;
};

}  // namespace Game::Winstreak
