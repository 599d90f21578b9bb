/*
 * Translates the content's position along one axis into a page number and folds that number onto
 * the distinct items. Initialize derives the page geometry and must run first; LateUpdate then
 * refreshes the page, informs the dot row and may start a snap, as do swipes and dot clicks. Every
 * snap goes through StartSnapping, which stops the previous one, so a single routine moves the
 * content at a time. In looping mode OnScroll shifts items by a whole loop length once they pass a
 * margin.
 */
#include "Core/UI/Lists/InfiniteScroll.h"

#include <algorithm>
#include <cmath>

#include "Core/UI/Lists/InfiniteScrollProgressView.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/WaitInstruction.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollRect.h"

namespace Core::UI {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

// The remainder with the dividend's sign.
int Rem(int a, int n) {
    return a % n;
}

template <class T>
void SetEnabledIfAlive(const std::shared_ptr<T>& component, bool enabled) {
    if (Engine::Scene::IsAlive(component)) component->SetEnabled(enabled);
}

}  // namespace

void InfiniteScroll::Initialize(int realCount, int totalCount) {
    _autoscroll = true;
    if (realCount < 2) {
        SetEnabled(false);
        if (_progressView) _progressView->Initialize(realCount, 0);
        return;
    }
    SetEnabled(true);
    _current = 0;
    _realIndex = 0;
    // With the default settings a cell is 1312 + 50 = 1362 and half a cell 681.
    _cellSize = _settings.itemSize + _settings.spacing;
    _halfSize = _cellSize / 2.f;
    _scrollRect = GetComponent<Engine::UI::ScrollRect>();
    if (!_scrollRect) {
        Engine::Log::Error("InfiniteScroll needs a scroll view on " + Name());
        return;
    }
    _scrollRect->SetHorizontalNormalizedPosition(0.f);
    auto content = _scrollRect->Content();

    if (!_settings.simpleMode) {
        // Clearing first keeps a repeated Initialize from stacking handlers; it also drops
        // handlers added by others.
        _scrollRect->OnValueChanged.Clear();
        std::weak_ptr<InfiniteScroll> weak = SharedFromThis<InfiniteScroll>();
        _scrollRect->OnValueChanged.Add([weak](Vec2) {
            if (auto self = weak.lock(); Engine::Scene::IsAlive(self)) self->OnScroll();
        });
        _scrollRect->SetMovementType(Engine::UI::MovementType::Unrestricted);
        _items.clear();
        if (content) {
            for (auto& child : content->Owner().Children())
                if (auto rect = child->GetRectTransform()) _items.push_back(std::move(rect));
            _verticalLayoutGroup = content->GetComponent<Engine::UI::VerticalLayoutGroup>();
            _horizontalLayoutGroup = content->GetComponent<Engine::UI::HorizontalLayoutGroup>();
            _gridLayoutGroup = content->GetComponent<Engine::UI::GridLayoutGroup>();
            _contentSizeFitter = content->GetComponent<Engine::UI::ContentSizeFitter>();
        }
    }

    _isHorizontal = _scrollRect->Horizontal();
    _isVertical = _scrollRect->Vertical();
    if (_isHorizontal && _isVertical)
        Engine::Log::Error(
            "InfiniteScroll doesn't support scrolling in both directions, plase choose one direction "
            "(horizontal or "
            "vertical)");

    _itemCount = totalCount;
    // With an odd total, page 0 lies at the origin; with an even one, half a cell beyond it. For a
    // cell of 1362, 5 items put page 0 at -681 + 681 = 0, and 4 items put it at 681.
    _offset = totalCount % 2 != 0 ? -_halfSize : 0.f;
    // For 4 items of 1362 the bounds are -2724 and 2724; only simple mode clamps to them.
    _minContent = -_cellSize * static_cast<float>(totalCount) / 2.f;
    _maxContent = _cellSize * static_cast<float>(totalCount) / 2.f;
    _realCount = realCount;

    if (_progressView) {
        _progressView->Initialize(realCount, 0);
        // Without this, a second Initialize would leave two handlers and each dot click would be
        // handled twice.
        if (_dotSubscribed) _progressView->ElementClicked.Remove(_dotSubscription);
        std::weak_ptr<InfiniteScroll> weak = SharedFromThis<InfiniteScroll>();
        _dotSubscription = _progressView->ElementClicked.Add([weak](int dot) {
            if (auto self = weak.lock(); Engine::Scene::IsAlive(self)) self->OnDotClicked(dot);
        });
        _dotSubscribed = true;
    }

    if (_settings.simpleMode && content) {
        auto position = content->LocalPosition();
        if (_isHorizontal)
            position.x = _maxContent;
        else
            position.y = _maxContent;
        content->SetLocalPosition(position);
    }
}

void InfiniteScroll::LockAutoScroll() {
    // The flag gates only the slow-speed snap in LateUpdate. A running routine does not read it,
    // so it has to be stopped separately.
    _autoscroll = false;
    StopSnapping();
}

// The inverse of PagePosition, rounded to the nearest page. With a cell of 1362 and an even total,
// position 2000 gives (2000 - 681) / 1362 = 0.97, hence page 1.
int InfiniteScroll::PageOf(float position) const {
    if (_cellSize == 0.f) return 0;
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint((position - _halfSize - _offset) / _cellSize));
}

int InfiniteScroll::GetCircularIndex(int current) const {
    const int n = _realCount;
    if (n == 0) return 0;
    // Simple mode counts backwards: with n = 4, pages 1, 0, -1, -2 give items 0, 1, 2, 3. The
    // result stays within 0..n-1 for pages from -n/2 up.
    if (_settings.simpleMode) return n - 1 - Rem(current + n / 2, n);
    if (n < 1) return 0;
    if (current >= 0) return Rem(current, n);
    // The shift by one before and after the remainder keeps negative pages in range: with n = 4,
    // pages -1, -4 and -5 give 3, 0 and 3, where a bare remainder would give -1, 0 and -1.
    return n + Rem(current + 1, n) - 1;
}

float InfiniteScroll::AxisPosition() const {
    auto content = _scrollRect ? _scrollRect->Content() : nullptr;
    if (!content) return 0.f;
    const auto position = content->LocalPosition();
    return _isHorizontal ? position.x : position.y;
}

int InfiniteScroll::GetCurrentIndex() const {
    return PageOf(AxisPosition());
}

// Runs on the first scroll after enabling, because it measures the spacing from where the first
// two items actually lie. The layout components go off only after that; left on, they could
// overwrite the positions OnScroll assigns.
void InfiniteScroll::DisableGridComponents() {
    if (_isVertical) {
        _recordOffsetY = _items.size() < 2
                             ? 0.f
                             : std::abs(_items[1]->AnchoredPosition().y - _items[0]->AnchoredPosition().y);
        _disableMarginY = _recordOffsetY * static_cast<float>(_itemCount) * 0.5f;
    }
    if (_isHorizontal) {
        _recordOffsetX = _items.size() < 2
                             ? 0.f
                             : std::abs(_items[1]->AnchoredPosition().x - _items[0]->AnchoredPosition().x);
        // Half the loop length: 5 items lying 1362 apart make a loop of 6810 and a margin of 3405.
        _disableMarginX = _recordOffsetX * static_cast<float>(_itemCount) * 0.5f;
    }
    SetEnabledIfAlive(_verticalLayoutGroup, false);
    SetEnabledIfAlive(_horizontalLayoutGroup, false);
    SetEnabledIfAlive(_gridLayoutGroup, false);
    SetEnabledIfAlive(_contentSizeFitter, false);
    _hasDisabledGridComponents = true;
}

void InfiniteScroll::OnScroll() {
    if (_settings.simpleMode || !_scrollRect) return;
    if (!_hasDisabledGridComponents) DisableGridComponents();
    auto content = _scrollRect->Content();
    if (!content) return;
    auto view = _scrollRect->GetTransform();
    const float loopX = _recordOffsetX * static_cast<float>(_itemCount);
    const float loopY = _recordOffsetY * static_cast<float>(_itemCount);
    for (const auto& item : _items) {
        if (!Engine::Scene::IsAlive(item)) continue;
        // Measured in the scroll view's own space, so the margins hold however far the content has
        // travelled.
        const Vec3 q = view->InverseTransformPoint(item->Position());
        auto anchored = item->AnchoredPosition();
        if (_isHorizontal) {
            // With a margin of 3405 and a loop of 6810, an item at 3506 goes to -3304 and one at
            // -3406 goes to 3404. The extra 100 on this side leaves a gap, so small movements to
            // and fro don't throw an item across again and again.
            if (q.x > _disableMarginX + _treshold) {
                item->SetAnchoredPosition({anchored.x - loopX, anchored.y});
                // The child order is rotated along with the positions, since the layout groups
                // arrange by child order once they are enabled again.
                if (auto last = content->Owner().GetChild(static_cast<std::size_t>(_itemCount - 1)))
                    last->SetAsFirstSibling();
            } else if (q.x < -_disableMarginX) {
                item->SetAnchoredPosition({anchored.x + loopX, anchored.y});
                if (content->Owner().ChildCount() > 0) content->Owner().GetChild(0)->SetAsLastSibling();
            }
        }
        if (_isVertical) {
            // Read again, as the horizontal branch may just have moved the item.
            anchored = item->AnchoredPosition();
            if (q.y > _disableMarginY + _treshold) {
                item->SetAnchoredPosition({anchored.x, anchored.y - loopY});
                if (auto last = content->Owner().GetChild(static_cast<std::size_t>(_itemCount - 1)))
                    last->SetAsFirstSibling();
            } else if (q.y < -_disableMarginY) {
                item->SetAnchoredPosition({anchored.x, anchored.y + loopY});
                if (content->Owner().ChildCount() > 0) content->Owner().GetChild(0)->SetAsLastSibling();
            }
        }
    }
}

void InfiniteScroll::OnDisable() {
    StopSnapping();
    if (_settings.simpleMode) return;
    SetEnabledIfAlive(_verticalLayoutGroup, true);
    SetEnabledIfAlive(_horizontalLayoutGroup, true);
    SetEnabledIfAlive(_gridLayoutGroup, true);
    SetEnabledIfAlive(_contentSizeFitter, true);
    // Makes the next scroll measure the spacing afresh and switch the layout components off again.
    _hasDisabledGridComponents = false;
}

void InfiniteScroll::OnDestroy() {
    _runner.StopAll();
    if (_progressView && _dotSubscribed) _progressView->ElementClicked.Remove(_dotSubscription);
    _dotSubscribed = false;
    if (_scrollRect) _scrollRect->OnValueChanged.Clear();
    // The scroll view sits on this object: holding it past destruction would keep it.
    _scrollRect.reset();
    _progressView.reset();
    _items.clear();
    _verticalLayoutGroup.reset();
    _horizontalLayoutGroup.reset();
    _gridLayoutGroup.reset();
    _contentSizeFitter.reset();
}

void InfiniteScroll::LateUpdate() {
    if (!_scrollRect) return;
    _current = GetCurrentIndex();
    _realIndex = GetCircularIndex(_current);
    if (_progressView && _progressView->CurrentIndex() != _realIndex) _progressView->SetActive(_realIndex);
    // A drag or a running snap already controls the position; a new snap here would restart the
    // routine every frame.
    if (_dragging || IsSnapping()) return;
    const Vec2 velocity = _scrollRect->Velocity();
    const float speed = std::abs(_isHorizontal ? velocity.x : velocity.y);
    const float threshold = _settings.velocitySnap;
    // A negative threshold snaps on any movement. One above 1 snaps once the speed falls below it,
    // standing still included, if automatic scrolling is unlocked. Values from 0 to 1 start no
    // snap here.
    if ((threshold < 0.f && speed > 0.f) || (threshold > 1.f && speed < threshold && _autoscroll)) Snap();
}

void InfiniteScroll::Snap() {
    // Leftover inertia would otherwise push the content while the routine is placing it.
    _scrollRect->SetVelocity({});
    StartSnapping(GetCurrentIndex());
}

void InfiniteScroll::StartSnapping(int page) {
    StopSnapping();
    // The routine takes the handle as a weak one: the runner is a member, so a strong one would
    // let the component keep itself alive.
    _snap = _runner.Start(SnapRoutine(SharedFromThis<InfiniteScroll>(), page));
}

void InfiniteScroll::StopSnapping() {
    if (_snap.IsValid()) _runner.Stop(_snap);
    _snap = {};
}

float InfiniteScroll::EaseInExpo(float t) {
    // Zero is handled apart because the formula gives 1/1024 there; it reaches exactly 1 at t = 1.
    return t == 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
}

// One page after another while the automatic advance is on; a loop rather than nested
// runs, so a carousel left alone for hours holds one frame.
Engine::Tasks::Routine InfiniteScroll::SnapRoutine(std::weak_ptr<InfiniteScroll> weak, int page) {
    for (;; --page) {
        float remaining = 0.f;
        Vec3 start, target;
        {
            // The strong handle lives only inside this block and is dropped before the routine
            // yields, so a waiting routine never prolongs the component's life. That is why it is
            // locked and checked anew after each yield.
            auto self = weak.lock();
            if (!Engine::Scene::IsAlive(self) || !self->_scrollRect || !self->_scrollRect->Content())
                co_return;
            remaining = self->_settings.snapDuration;
            start = self->_scrollRect->Content()->LocalPosition();
            float a = self->PagePosition(page);
            // Keeps an advance beyond the last page at the bound instead of leaving the content's
            // range.
            if (self->_settings.simpleMode) a = std::clamp(a, self->_minContent, self->_maxContent);
            target = start;
            if (self->_isHorizontal)
                target.x = a;
            else
                target.y = a;
        }
        while (remaining > 0.f) {
            remaining -= Engine::Runtime::Time::DeltaTime();
            co_yield nullptr;
            auto self = weak.lock();
            if (!Engine::Scene::IsAlive(self) || !self->_scrollRect) co_return;
            auto content = self->_scrollRect->Content();
            if (!content) co_return;
            // A fixed half-second scale: the default 0.25 s enters the curve half-way.
            const float t = 1.f - 2.f * remaining;
            // With 0.1 s remaining, t is 0.8 and e is 2^-2 = 0.25. The last frame usually
            // overshoots, say to -0.01 s and t = 1.02; the cap then puts the content exactly on
            // the target.
            const float e = std::min(EaseInExpo(t), 1.f);
            content->SetLocalPosition(
                {start.x + (target.x - start.x) * e, start.y + (target.y - start.y) * e, 0.f});
        }
        float delay = 0.f;
        {
            auto self = weak.lock();
            if (!Engine::Scene::IsAlive(self)) co_return;
            delay = self->_settings.autoScrollDelay;
            // Without a delay the routine ends after one snap and clears its own handle.
            if (delay <= 0.f) {
                self->_snap = {};
                co_return;
            }
        }
        co_yield Engine::Tasks::WaitInstruction::Seconds(delay);
    }
}

void InfiniteScroll::OnBeginDrag(Engine::UI::PointerEventData& data) {
    if (!_scrollRect) return;
    _dragging = true;
    // The swipe counts from the page where the drag began, however far the content is dragged.
    _startDragIndex = GetCurrentIndex();
    _startDrag = data.pressPosition;
    StopSnapping();
}

void InfiniteScroll::OnEndDrag(Engine::UI::PointerEventData& data) {
    // Skips an end whose beginning was ignored for lack of a scroll view.
    if (!_dragging) return;
    _dragging = false;
    const Vec2 delta = data.position - _startDrag;
    const float d = _isHorizontal ? delta.x : delta.y;
    Engine::Log::Info(std::to_string(d));
    // With the default 100, a drag of 150 goes one page up from the start, -150 one page down, and
    // 80 starts no snap.
    if (std::abs(d) > _settings.minSwapDistance)
        StartSnapping(d >= 0.f ? _startDragIndex + 1 : _startDragIndex - 1);
}

void InfiniteScroll::OnDotClicked(int dot) {
    if (dot == _realIndex) return;
    // Simple mode folds pages onto dots in reverse, looping mode straight: the step to the
    // clicked dot has the opposite sign in each.
    const int page = _settings.simpleMode ? _current + _realIndex - dot : _current + dot - _realIndex;
    // With 4 items, looping page 5 shows item 1, and dot 3 leads to 5 + 3 - 1 = 7, which folds to
    // 3. In simple mode page 0 shows item 1, and dot 3 leads to 0 + 1 - 3 = -2, also item 3.
    StartSnapping(page);
}

}  // namespace Core::UI
