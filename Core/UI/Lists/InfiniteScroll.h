#pragma once

#include <memory>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Engine/UI/EventInterfaces.h"

namespace Engine::Scene {
class RectTransform;
}
namespace Engine::UI {
class ScrollRect;
class ContentSizeFitter;
class VerticalLayoutGroup;
class HorizontalLayoutGroup;
class GridLayoutGroup;
}  // namespace Engine::UI

namespace Core::UI {

class InfiniteScrollProgressView;

// Turns the scroll view on its object into a paged carousel of equal items along one axis.
// Looping mode (the default) wraps items that leave one end round to the other; simple mode
// is a bounded paged scroll. A swipe past a minimum distance snaps to the next page, a
// finished snap moves on by itself after a delay, and an optional dot row shows the page.
// Main thread only.
class InfiniteScroll final : public Engine::Scene::Component,
                             public Engine::UI::IBeginDragHandler,
                             public Engine::UI::IEndDragHandler {
public:
    struct Settings {
        bool simpleMode = false;
        float itemSize = 1312.f;
        float spacing = 50.f;
        float velocitySnap = 0.1f;
        float snapDuration = 0.25f;
        float autoScrollDelay = 2.f;
        float minSwapDistance = 100.f;
    };

    void SetSettings(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    void SetProgressView(std::shared_ptr<InfiniteScrollProgressView> view) {
        _progressView = std::move(view);
    }

    // After the host filled the content: totalCount children, realCount distinct items
    // (one dot each). Fewer than 2 distinct items switch the carousel off.
    void Initialize(int realCount, int totalCount);
    bool IsSimple() const { return _settings.simpleMode; }
    void LockAutoScroll();
    void UnlockAutoScroll() { _autoscroll = true; }

    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

    // Read-outs of the paging state.
    float CellSize() const { return _cellSize; }
    float Offset() const { return _offset; }
    float MinContent() const { return _minContent; }
    float MaxContent() const { return _maxContent; }
    int Current() const { return _current; }
    int RealIndex() const { return _realIndex; }
    bool IsSnapping() const { return _snap.IsValid() && _runner.IsRunning(_snap); }
    float PagePosition(int page) const { return _offset + _halfSize + _cellSize * static_cast<float>(page); }
    int PageOf(float position) const;
    int GetCircularIndex(int current) const;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnScroll();
    void OnDotClicked(int dot);
    void ClampMove(int page) { StartSnapping(page); }
    void DisableGridComponents();
    int GetCurrentIndex() const;
    float AxisPosition() const;
    void StartSnapping(int page);
    void StopSnapping();
    void Snap();
    static Engine::Tasks::Routine SnapRoutine(std::weak_ptr<InfiniteScroll> weak, int page);
    static float EaseInExpo(float t);

    Settings _settings;
    std::shared_ptr<InfiniteScrollProgressView> _progressView;
    Engine::Runtime::Signal<int>::Handle _dotSubscription = 0;
    bool _dotSubscribed = false;

    static constexpr float _treshold = 100.f;
    std::shared_ptr<Engine::UI::ScrollRect> _scrollRect;
    std::shared_ptr<Engine::UI::ContentSizeFitter> _contentSizeFitter;
    std::shared_ptr<Engine::UI::VerticalLayoutGroup> _verticalLayoutGroup;
    std::shared_ptr<Engine::UI::HorizontalLayoutGroup> _horizontalLayoutGroup;
    std::shared_ptr<Engine::UI::GridLayoutGroup> _gridLayoutGroup;
    bool _isVertical = false;
    bool _isHorizontal = false;
    std::vector<std::shared_ptr<Engine::Scene::RectTransform>> _items;
    int _itemCount = 0;
    int _realCount = 0;
    float _recordOffsetX = 0.f;
    float _recordOffsetY = 0.f;
    float _disableMarginX = 0.f;
    float _disableMarginY = 0.f;
    bool _hasDisabledGridComponents = false;
    float _cellSize = 0.f;
    float _halfSize = 0.f;
    float _offset = 0.f;
    float _minContent = 0.f;
    float _maxContent = 0.f;
    int _current = 0;
    int _realIndex = 0;
    bool _dragging = false;
    Engine::Scene::Vec2 _startDrag;
    int _startDragIndex = 0;
    Engine::Tasks::RoutineRunner _runner;
    Engine::Tasks::RoutineHandle _snap;
    bool _autoscroll = true;
};

}  // namespace Core::UI
