/*
 * Places a tooltip bubble beside its target, keeps it inside the view and fades it in and out.
 * Show initiation makes the bubble transparent, caps its size and places it; show completion fades
 * it in and then shows the content modules, and hiding runs those two in reverse. SetupPosition
 * picks the side and stores the anchor point in _position, while UpdatePosition runs at every late
 * update and gathers in _offset the shift that keeps the bubble inside. The coroutines hold a
 * shared self, so the object outlives their suspensions.
 */
#include "Core/UI/Tooltips/Tooltip.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Core/Common/Base/MathAlgorithms.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Layout/LayoutElementConstraint.h"
#include "Core/UI/Tooltips/ITooltipContent.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/UI/Canvas.h"

namespace Core::UI {

using Engine::Scene::RectTransform;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

struct Box {
    Vec3 min;
    Vec3 max;
};

// Returns the axis-aligned box around the corners, so a rotated rectangle gives its enclosing box.
// It starts from the first corner, since starting from zero would pull the origin into the box.
Box WorldBox(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    Box box{corners[0], corners[0]};
    for (const auto& corner : corners) {
        box.min = Vec3::Min(box.min, corner);
        box.max = Vec3::Max(box.max, corner);
    }
    return box;
}

std::vector<std::shared_ptr<ITooltipContent>> Contents(const std::shared_ptr<UIModuleInjector>& injector) {
    if (!injector) return {};
    return injector->Get<ITooltipContent>();
}

}  // namespace

void Tooltip::Inject(Engine::Container::Injector& injector) {
    UIComponent<TooltipModel>::Inject(injector);
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

void Tooltip::SetViews(const std::shared_ptr<RectTransform>& root, const Arrows& arrows,
                       const std::shared_ptr<UIModuleInjector>& injector) {
    _root = root;
    _arrowLeft = arrows.left;
    _arrowTop = arrows.top;
    _arrowRight = arrows.right;
    _arrowBottom = arrows.bottom;
    _injector = injector;
}

void Tooltip::OnClick() {
    auto model = Model();
    if (model && model->ClickCallback) model->ClickCallback();
}

Vec2 Tooltip::ViewportPosition(const Engine::Scene::Transform& transform, Vec3 world) {
    Vec2 screen = world.XY();
    // Without a canvas above the transform, its world x and y are taken as pixels: x 480 on a
    // screen 1920 wide gives 0.25.
    if (auto canvas = transform.GetComponentInParent<Engine::UI::Canvas>(true))
        screen = canvas->CanvasWorldToScreen(world);
    return {screen.x / static_cast<float>(Engine::Render::Screen::Width()),
            screen.y / static_cast<float>(Engine::Render::Screen::Height())};
}

// The arrow sits on the bubble's edge that faces the target, so it is opposite to the side: a
// bubble above its target uses the bottom arrow. The result is null when that arrow is unset or
// gone.
std::shared_ptr<RectTransform> Tooltip::ArrowOf(TooltipPosition side) const {
    switch (side) {
        case TooltipPosition::Above:
            return _arrowBottom.lock();
        case TooltipPosition::Below:
            return _arrowTop.lock();
        case TooltipPosition::Left:
            return _arrowRight.lock();
        default:
            return _arrowLeft.lock();
    }
}

void Tooltip::SetupPosition() {
    auto model = Model();
    auto root = Root();
    if (!model || !root) return;
    const auto& target = model->Parameters().Target;
    // A dead target leaves the last placement as it stands. If there was none, _position stays
    // empty, and UpdatePosition and HideInitiation return early.
    if (!Engine::Scene::IsAlive(target)) return;
    const Vec3 targetWorld = target->Position();
    _side = ResolveTooltipSide(model->Parameters().Position, ViewportPosition(*target, targetWorld));

    // The side's point of the target's bounds, or its position when it is no rectangle.
    Vec3 point = targetWorld;
    auto targetRect = std::dynamic_pointer_cast<RectTransform>(target);
    Box bounds{targetWorld, targetWorld};
    if (targetRect) bounds = WorldBox(*targetRect);
    const Vec3 centre{(bounds.min.x + bounds.max.x) * 0.5f, (bounds.min.y + bounds.max.y) * 0.5f, 0.f};
    // The pivot is the point of the bubble that lands on the target's edge. For a target spanning
    // x 100 to 200 and y 50 to 90, Above gives the point (150, 90) and puts the bubble's bottom
    // centre there.
    Vec2 pivot{0.5f, 0.5f};
    switch (_side) {
        case TooltipPosition::Above:
            pivot = {0.5f, 0.f};
            point = {centre.x, bounds.max.y, 0.f};
            break;
        case TooltipPosition::Below:
            pivot = {0.5f, 1.f};
            point = {centre.x, bounds.min.y, 0.f};
            break;
        case TooltipPosition::Left:
            pivot = {1.f, 0.5f};
            point = {bounds.min.x, centre.y, 0.f};
            break;
        default:
            pivot = {0.f, 0.5f};
            point = {bounds.max.x, centre.y, 0.f};
            break;
    }
    if (!targetRect) point = {targetWorld.x, targetWorld.y, 0.f};
    // Both canvases draw in screen space here, so the point needs no camera conversion.
    _allowArrowShiftX = _side == TooltipPosition::Above || _side == TooltipPosition::Below;
    _allowArrowShiftY = !_allowArrowShiftX;
    _position = point;
    auto arrow = ArrowOf(_side);
    _arrow = arrow;
    if (arrow) arrow->GetGameObject()->SetActive(true);
    root->SetPivot(pivot);
    root->SetPosition(point);
    // The old shift belongs to the previous placement; if kept, it would be added to the new point
    // at the next correction.
    _offset = Vec3::Zero();
}

void Tooltip::UpdatePosition() {
    auto root = Root();
    auto own = GetRectTransform();
    if (!_position || !root || !own) return;
    const Box container = WorldBox(*own);
    const Box bubble = WorldBox(*root);
    const float freeX = (container.max.x - container.min.x) - (bubble.max.x - bubble.min.x);
    const float freeY = (container.max.y - container.min.y) - (bubble.max.y - bubble.min.y);
    // Past this check the bubble is smaller than the container on both axes, so it can cross only
    // one of two opposite edges and the corrections below cannot cancel each other. A bubble of
    // exactly the container's width or height is refused too, and the arrow then stays unmoved.
    if (freeX <= 0.f || freeY <= 0.f) {
        Engine::Log::Error("Cant fully contain tooltip on screen, position is not updated");
        return;
    }
    Vec3 correction;
    if (bubble.max.x > container.max.x) correction.x -= bubble.max.x - container.max.x;
    if (bubble.min.x < container.min.x) correction.x += container.min.x - bubble.min.x;
    if (bubble.min.y < container.min.y) correction.y += container.min.y - bubble.min.y;
    if (bubble.max.y > container.max.y) correction.y -= bubble.max.y - container.max.y;

    if (auto arrow = _arrow.lock()) {
        arrow->SetPosition(*_position);
        const Vec2 half = arrow->ParentRect().Size() * 0.5f;
        Vec2 anchored = arrow->AnchoredPosition();
        // With a parent 300 wide and an offset of 50, the arrow may slide from -100 to 100. A
        // parent narrower than twice the offset gives a limit of 0, not a reversed range.
        const float limitX = std::max(0.f, half.x - _arrowOffset);
        const float limitY = std::max(0.f, half.y - _arrowOffset);
        anchored.x = _allowArrowShiftX ? Engine::Scene::Mathf::Clamp(anchored.x, -limitX, limitX) : 0.f;
        anchored.y = _allowArrowShiftY ? Engine::Scene::Mathf::Clamp(anchored.y, -limitY, limitY) : 0.f;
        arrow->SetAnchoredPosition(anchored);
    }
    if (correction.SqrLength() > Engine::Scene::Mathf::Epsilon) {
        // The correction is measured from the already shifted bubble, so it adds to the offset
        // instead of replacing it. A bubble 30 over the right edge gets -30, and the next frame
        // finds nothing to correct.
        _offset = _offset + correction;
        root->SetPosition(*_position + _offset);
    }
}

void Tooltip::ApplyConstraint() {
    auto constraint = _constraint.lock();
    auto model = Model();
    if (!constraint || !model) return;
    constraint->maxWidth = static_cast<float>(model->Parameters().MaxWidth);
    constraint->maxHeight = static_cast<float>(model->Parameters().MaxHeight);
    constraint->Refresh();
    // The bubble keeps its template size up to the maxima (0: no limit on that axis); sized
    // now, so that the placement below sees it.
    auto rect = constraint->GetRectTransform();
    if (!rect) return;
    // Read once, before the first cap is written. Read again at a later show, it could be a capped
    // size, and a bubble cut from 600 to 400 could not grow back under a larger maximum.
    if (!_naturalSize) _naturalSize = rect->SizeDelta();
    auto fit = [](float natural, float max) { return max > 0.f ? std::min(natural, max) : natural; };
    rect->SetSizeDelta(
        {fit(_naturalSize->x, constraint->maxWidth), fit(_naturalSize->y, constraint->maxHeight)});
}

Task<> Tooltip::OnInitialize() {
    auto self = SharedFromThis<Tooltip>();
    auto injector = self->_injector.lock();
    auto model = self->Model();
    if (!injector || !model) co_return;
    injector->RejectAll();
    std::vector<Task<std::shared_ptr<Core::Interface::UI::IUIModule>>> tasks;
    for (const auto& injection : model->Injections()) tasks.push_back(injector->Inject(injection));
    co_await Engine::Tasks::WhenAll(std::move(tasks));
}

// The order matters: alpha 0 hides the setup, and all arrows go off before SetupPosition turns on
// the one it needs. The sound is started but not awaited, so it does not delay the show.
Task<> Tooltip::ShowInitiation(CancellationToken token) {
    if (auto own = GetTransform()) {
        own->SetLocalPosition(Vec3::Zero());
        own->SetLocalScale(Vec3::One());
        own->SetLocalRotation(Engine::Scene::Quaternion::Identity());
    }
    if (auto group = CanvasGroup()) group->SetAlpha(0.f);
    ApplyConstraint();
    for (const auto& arrow : {_arrowLeft, _arrowTop, _arrowRight, _arrowBottom})
        if (auto live = arrow.lock()) live->GetGameObject()->SetActive(false);
    SetupPosition();
    if (auto audio = _audioManager; audio && _soundShow.HasGuid())
        audio->PlaySound(_soundShow, std::move(token));
    return Engine::Tasks::CompletedTask();
}

Task<> Tooltip::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<Tooltip>();
    co_await self->Fade(true, token);
    std::vector<Task<>> shows;
    for (auto& content : Contents(self->_injector.lock())) shows.push_back(content->Show());
    co_await Engine::Tasks::WhenAll(std::move(shows));
}

// The content hides first and the bubble fades afterwards. An inactive or never placed tooltip
// skips both.
Task<> Tooltip::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<Tooltip>();
    if (!Engine::Scene::IsAlive(self) || !self->Owner().ActiveInHierarchy() || !self->_position) co_return;
    std::vector<Task<>> hides;
    for (auto& content : Contents(self->_injector.lock())) hides.push_back(content->Hide());
    co_await Engine::Tasks::WhenAll(std::move(hides));
    co_await self->Fade(false, token);
}

Task<> Tooltip::HideCompletion(CancellationToken) {
    auto model = Model();
    if (model && model->CloseCallback) model->CloseCallback();
    return Engine::Tasks::CompletedTask();
}

Task<> Tooltip::Fade(bool in, CancellationToken token) {
    auto self = SharedFromThis<Tooltip>();
    // A show fade still running when a hide begins would keep writing its own alpha, so the
    // earlier fade is cancelled first.
    if (auto running = self->_cancellation) {
        running->Cancel();
        running->Dispose();
    }
    auto source =
        Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(self->_destroy->Token(), token);
    self->_cancellation = source;
    const auto fade = source->Token();
    float elapsed = 0.f;
    auto apply = [&] {
        // At a quarter of the duration the eased ratio is 0.0625, so showing gives alpha 0.0625
        // and hiding 0.9375.
        const float ratio = Core::Common::MathAlgorithms::InOutCubic(elapsed / self->_duration);
        if (auto group = self->CanvasGroup()) group->SetAlpha(in ? ratio : 1.f - ratio);
    };
    // A cancelled fade ends early; the alpha stays where it was.
    while (elapsed < self->_duration && !fade.IsCancellationRequested()) {
        try {
            co_await Engine::Tasks::NextFrame(fade);
        } catch (const Engine::Tasks::OperationCanceledException&) {
            break;
        }
        elapsed += Engine::Runtime::Time::DeltaTime();
        apply();
    }
    // A later fade may have put its own source in the field, which must then stay.
    if (self->_cancellation == source) self->_cancellation = nullptr;
    source->Dispose();
}

// For a moving target SetupPosition drops the shift and UpdatePosition works it out again in the
// same frame, so the two must run in this order.
void Tooltip::LateUpdate() {
    auto model = Model();
    if (model && model->Parameters().UpdatePosition) SetupPosition();
    UpdatePosition();
}

// Every fade's token is linked to this source, so cancelling it also ends a fade that is waiting
// for its next frame.
void Tooltip::OnDestroyed() {
    _destroy->Cancel();
}

}  // namespace Core::UI
