#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Windows/Window.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Ease.h"
#include "Game/Winstreak/WinstreakConfig.h"
#include "Game/Winstreak/WinstreakWindowModels.h"

namespace Core::Interface::GameState {
class IHUDManager;
}
namespace Core::UI {
class ProgressBar;
class TouchZone;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::Container {
class Container;
}
namespace Engine::Tasks {
class CancellationTokenSource;
}
namespace Engine::Tween {
class Tween;
}
namespace Engine::UI {
class CanvasGroup;
class ScrollRect;
}  // namespace Engine::UI
namespace Game::Interface::GameFlow {
class ICoreRunner;
}

namespace Game::Winstreak {

class WinstreakCheckpointView;
class WinstreakFinishView;
class WinstreakMainCurrentCheckpointInfoView;

// The ladder of the win streak: the column of slots and checkpoints with its bar, the steps
// the token climbs, the clouds, the markers and the play, info and close controls. Each
// opening rebuilds the ladder from the record and then plays the change since the last
// shown position: steps climb after wins (claiming each checkpoint reached), crumble after
// a loss, while the view follows the top of the bar. The input lock holds through the
// intro, the result and a marker scroll, and is released however they end.
class WinstreakMainScreen final : public Core::UI::Window<WinstreakMainScreenModel> {
public:
    // Animator names the screen plays on its token and on each step.
    static constexpr const char* TOKEN_JUMP_TRIGGER = "Jump";
    static constexpr const char* CELL_DESTROY_TRIGGER = "destroy";
    static constexpr const char* CELL_APPEAR_STATE = "WinstreakCellShow";
    // The parts and settings its template gives it.
    struct Views {
        std::string progressSlot, emptySlot, progressCheckpoint, progressFinish, bestResult;
        // The column's heights: the bottom start, a slot, a checkpoint element, the finish.
        float startHeight = 240.f, slotHeight = 150.f, checkpointHeight = 220.f, finishHeight = 300.f;
        std::shared_ptr<Engine::Scene::RectTransform> progressContainer;
        std::shared_ptr<Core::UI::ProgressBar> progressBar;
        std::shared_ptr<Engine::UI::ScrollRect> scrollRect;
        std::shared_ptr<Core::UI::TouchZone> touchZone;
        std::shared_ptr<Engine::Scene::RectTransform> progressFill;
        int bottomOffset = 23;
        float firstOpenScrollDuration = 2.f;
        std::vector<std::string> cells;
        std::string cellCheckpoint;
        std::shared_ptr<Engine::Scene::RectTransform> cellContainer;
        std::shared_ptr<Engine::Scene::RectTransform> token;
        std::shared_ptr<Engine::Animation::Animator> tokenAnimator;
        std::shared_ptr<Engine::Scene::RectTransform> startTokenPosition;
        float randomOffset = 60.f;
        float oneCellAppearDuration = 0.25f;
        float tokenOffset = 22.f;
        Engine::Tween::Ease jumpAmplitude = Engine::Tween::Ease::OutQuad;
        float jumpMoveDuration = 0.8f, jumpAnimationDuration = 1.f, jumpFallDuration = 0.2f;
        float cellDestroyAnimationDuration = 0.417f;
        float minCloudYPosition = 200.f;
        std::vector<std::string> clouds;
        float minDistanceBetweenClouds = 300.f, maxDistanceBetweenClouds = 600.f;
        std::shared_ptr<Engine::Scene::RectTransform> decorContainer;
        std::shared_ptr<Engine::UI::CanvasGroup> playButtonClouds;
        int minNormalizedHeightForPlayClouds = 0;
        std::shared_ptr<WinstreakMainCurrentCheckpointInfoView> currentCheckpointInfo;
        Core::Interface::Audio::AudioReference music, moveUpSound, moveDownSound, checkPointSound,
            landingSound, markerClickSound;
        std::shared_ptr<Engine::Scene::GameObject> markerUp, markerDown;
        float scrollDuration = 1.f;
        // The screen's own group opacity.
        std::shared_ptr<Engine::UI::CanvasGroup> group;
    };

    void SetViews(const Views& views) { _views = views; }
    void Inject(Engine::Container::Injector& injector) override;

    void OnPlayClick();
    void OnInfoClick();
    void OnMarkerTopClick();
    void OnMarkerDownClick();
    void OnBackButton() override;
    void OnVeilClick() override;
    void OnCloseClick() override;

    // The ladder of the record's last shown position, as each opening builds it, and its
    // removal, as each closing does.
    void BuildLadder();
    void ClearShowing();

    bool InAnimation() const { return _inAnimation; }
    // The progress of a pair on the bar, 0 at the start and 1 at the finish.
    float GetProgressValue(int checkpoint, int streak) const;
    float CalculateTotalHeight() const;
    const std::vector<std::shared_ptr<Engine::Scene::GameObject>>& Cells() const { return _cellInstances; }
    const std::vector<std::shared_ptr<WinstreakCheckpointView>>& CheckpointViews() const {
        return _checkpoints;
    }
    std::shared_ptr<WinstreakFinishView> Finish() const;
    // The best-result marker of this showing, if any.
    std::shared_ptr<Engine::Scene::GameObject> BestResultMarker() const { return _bestResultMarker.lock(); }
    const Views& Parts() const { return _views; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;
    void Update() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<WinstreakModel> Winstreak() const;
    const std::vector<CheckpointData>& Ladder() const;
    std::shared_ptr<Engine::Scene::GameObject> Spawn(
        const std::string& address, const std::shared_ptr<Engine::Scene::RectTransform>& parent, bool inject);
    void BuildColumn();
    void CreateCells();
    void CreateCell(bool animate);
    void CreateCellCheckpoint(bool animate);
    void AddCell(const std::shared_ptr<Engine::Scene::GameObject>& cell, float height, bool animate,
                 bool checkpoint);
    void GenerateClouds();
    Engine::Scene::Vec3 TokenTarget() const;
    void PlaceToken();
    void PlaySound(const Core::Interface::Audio::AudioReference& sound,
                   Engine::Tasks::CancellationToken token) const;
    void SetTouches(bool on) const;
    void SetLocked(bool locked);

    Engine::Tasks::Task<> ScrollTo(float target, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> ScrollToTopAsync(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> ScrollToCenterAsync(Engine::Tasks::CancellationToken token);

    // The result of the showing (played once it is visible).
    Engine::Tasks::Task<> Animate(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> Follow(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateRaising(int targetCheckpoint, int targetStreak,
                                         Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateFalling(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateCellAppearing(int cellCount, bool checkpoint);
    Engine::Tasks::Task<> AnimateCellDisappearing(int cellCount);
    std::shared_ptr<Engine::Tween::Tween> MoveToken(float duration);
    void JumpUpToken();
    Engine::Tasks::Task<> JumpDownToken();
    Engine::Tasks::Task<> AnimateProgressBar(float value, float duration);

    Views _views;
    std::shared_ptr<Game::Interface::GameFlow::ICoreRunner> _coreRunner;
    std::shared_ptr<Core::UI::WindowManager> _windowManager;
    std::shared_ptr<Core::Interface::GameState::IHUDManager> _hudManager;
    std::weak_ptr<Engine::Container::Container> _container;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;

    std::vector<std::shared_ptr<WinstreakCheckpointView>> _checkpoints;
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> _instances;
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> _cellInstances;
    // The height each step takes, bottom up, beside _cellInstances.
    std::vector<float> _cellHeights;
    std::vector<bool> _cellCheckpoint;
    std::shared_ptr<Engine::Scene::GameObject> _lastCell;
    std::shared_ptr<Engine::Scene::GameObject> _finish;
    std::weak_ptr<Engine::Scene::GameObject> _bestResultMarker;
    float _cellTop = 0.f;
    float _lastOffset = 0.f;
    bool _inAnimation = false;
    float _scrollSpeed = 0.f;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _follow;
};

// The rules of the event, as its template shows them.
class WinstreakInfoWindow final : public Core::UI::Window<WinstreakInfoWindowModel> {};

}  // namespace Game::Winstreak
