/*
 * Binds leaderboard rows to their models: name, counting place and score numbers, pictures, reward
 * badge and its tooltip, plus the placeholder rows that open and close a gap in the list.
 * Initialization fills a row at once and starts its pictures loading in the background; later
 * refreshes change the numbers and the reward and can animate the count. Widgets are held weakly
 * and looked up again at each use, since they can disappear while a load or tween is running. A
 * binding number ties each picture load to the user it was started for.
 */
#include "Game/Leaderboards/View/LeaderboardUserView.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "Core/Common/Assets/AssetReferenceExtensions.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Rewards/RewardTooltipContentInjection.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/LeaderboardConfig.h"

namespace Game::Leaderboards {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

// A handle can still lock after the scene has destroyed its object, so both the pointer and the
// scene are asked. Null means do nothing to the callers here.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto strong = weak.lock();
    return strong && Engine::Scene::IsAlive(strong) ? strong : nullptr;
}

Task<std::shared_ptr<Engine::Render::Sprite>> LoadIcon(Core::Interface::Items::ItemReference reference,
                                                       CancellationToken token) {
    return Core::Items::ItemExtensions::LoadItemIcon(std::move(reference), std::move(token));
}

}  // namespace

// The tooltip controller is optional; without it clicks on the row are ignored.
void LeaderboardUserViewBase::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

// The reward is read from the model at the time of the click, so a reward set by Refresh is the
// one shown.
void LeaderboardUserViewBase::OnClick() {
    const auto user = UserModel();
    auto badge = Alive(_badge);
    if (!_tooltips || !user || !user->Reward || !badge) return;
    // The game's one tooltip bubble, which takes any content under its root.
    auto tooltip = std::make_shared<Core::UI::TooltipModel>(
        Core::UI::TooltipModel::BuildParameters(badge->GetTransform(), Core::UI::TooltipPosition::Above),
        Core::UI::TooltipModel::TextTooltipAddress);
    tooltip->AddContent(std::make_shared<Core::Rewards::RewardTooltipContentInjection>(
        user->Reward, std::nullopt, std::numeric_limits<int>::max()));
    _tooltips->Show(std::move(tooltip));
}

// Has to come before the row is initialized, or the first values have no widget to go to. A count
// already running keeps writing to the text it was started with.
void LeaderboardUserViewBase::SetParts(const Parts& parts) {
    _nickname = parts.nickname;
    _place.text = parts.place;
    _score.text = parts.score;
    _avatar = parts.avatar;
    _frame = parts.frame;
    _badge = parts.badge;
    _animator = parts.animator;
}

// Null when the row has no model or one that is not a user. A placeholder's model derives from
// LeaderboardUser, so it passes too.
std::shared_ptr<LeaderboardUser> LeaderboardUserViewBase::UserModel() const {
    return std::dynamic_pointer_cast<LeaderboardUser>(Model());
}

// Completes without waiting for the pictures, which arrive later on their own.
Task<> LeaderboardUserViewBase::OnInitialize(CancellationToken token) {
    if (auto user = UserModel()) InitializeUser(*user, token);
    co_return;
}

void LeaderboardUserViewBase::InitializeUser(const LeaderboardUser& user, CancellationToken token) {
    // Raised before the loads start, because LoadImage records the current number. A load begun
    // under 4 finds 5 when it finishes and drops its picture.
    ++_binding;
    if (auto text = Alive(_nickname)) text->SetText(user.Nickname);
    Count(_place, user.Place, 0.f);
    Count(_score, user.Score, 0.f);
    ShowBadge(user.Reward != nullptr);
    LoadImage(_avatar, user.Avatar, token);
    LoadImage(_frame, user.Frame, token);
}

// Writes the new values into the model as well, so the model holds the end values while the texts
// are still counting. A null reward clears the old one and hides the badge. The binding number
// stays, so pictures still loading for this user are accepted.
void LeaderboardUserViewBase::Refresh(std::int32_t place, std::int32_t score,
                                      std::shared_ptr<const ILeaderboardReward> reward, float duration) {
    auto user = UserModel();
    if (user) {
        user->Place = place;
        user->Score = score;
        user->Reward = reward ? reward->Reward() : nullptr;
    }
    Count(_place, place, duration);
    Count(_score, score, duration);
    ShowBadge(user && user->Reward);
}

// The number on screen, not the one in the model: partway through a count from 10 to 5, at 7.4,
// this gives 7 while the model already says 5.
std::int32_t LeaderboardUserViewBase::ShownPlace() const {
    return static_cast<std::int32_t>(std::lround(_place.value));
}

std::int32_t LeaderboardUserViewBase::ShownScore() const {
    return static_cast<std::int32_t>(std::lround(_score.value));
}

// Reads the badge's own active flag; false as well when the badge is gone.
bool LeaderboardUserViewBase::IsBadgeShown() const {
    auto badge = Alive(_badge);
    return badge && badge->ActiveSelf();
}

// Moves a number to its new value and writes it to the text, rounded. The old tween is killed
// first so that two never write to one counter. The new one starts from counter.value, so a count
// stopped at 7.4 goes on from 7.4.
void LeaderboardUserViewBase::Count(Counter& counter, std::int32_t to, float duration) {
    if (counter.tween) counter.tween->Kill();
    counter.tween.reset();
    auto show = [weak = counter.text](float value) {
        if (auto text = Alive(weak)) text->SetText(std::to_string(std::lround(value)));
    };
    const float end = static_cast<float>(to);
    if (duration <= 0.f) {
        counter.value = end;
        show(end);
        return;
    }
    // The counter belongs to this row: the tween stops with it (Kill on the next count and
    // on destruction through the row's weak handle).
    std::weak_ptr<LeaderboardUserViewBase> weak = SharedFromThis<LeaderboardUserViewBase>();
    // Points into this row and is valid only as long as the row exists, so both callbacks check
    // the weak handle before touching it.
    Counter* target = &counter;
    counter.tween = Engine::Tween::Tweens::To([weak, target] { return weak.lock() ? target->value : 0.f; },
                                              [weak, target, show](float value) {
                                                  if (!Alive(weak)) return;
                                                  target->value = value;
                                                  show(value);
                                              },
                                              end, duration);
}

void LeaderboardUserViewBase::ShowBadge(bool shown) {
    if (auto badge = Alive(_badge)) badge->SetActive(shown);
}

void LeaderboardUserViewBase::LoadImage(std::weak_ptr<Engine::UI::Image> image,
                                        Core::Interface::Items::ItemReference reference,
                                        CancellationToken token) {
    if (!Alive(image) || !Core::Common::AssetReferenceExtensions::IsReferenceValid(reference)) return;
    // A loader set on the row takes precedence over the item icon loader.
    IconLoader load = _iconLoader ? _iconLoader : IconLoader(&LoadIcon);
    // The coroutine captures nothing and takes all it needs as parameters. Parameters are kept in
    // the coroutine's frame, while captures would live in this temporary lambda, which is gone
    // once the coroutine suspends and the statement ends.
    [](IconLoader load, std::weak_ptr<LeaderboardUserViewBase> weak, std::uint64_t binding,
       std::weak_ptr<Engine::UI::Image> image, Core::Interface::Items::ItemReference reference,
       CancellationToken token) -> Task<> {
        std::shared_ptr<Engine::Render::Sprite> sprite;
        try {
            sprite = co_await load(reference, token);
        } catch (const Engine::Tasks::OperationCanceledException&) {
            // Passed on ahead of the general handler, so a cancelled load is not logged as a
            // missing picture.
            throw;
        } catch (const std::exception& error) {
            // A missing picture leaves the row's image as it was.
            Engine::Log::Warning(fmt::format("[Leaderboard] No icon for item {0}: {1}",
                                             reference.Guid().value_or(""), error.what()));
            co_return;
        }
        // Row and image are looked up again after the await, as either may have been destroyed in
        // the meantime.
        auto self = Alive(weak);
        // The row may have been reused for another user meanwhile: the picture is not theirs.
        if (!self || self->_binding != binding) co_return;
        if (auto target = Alive(image)) {
            target->SetSprite(std::move(sprite));
            target->SetColor(Engine::Scene::Color::White());
        }
    }(std::move(load), SharedFromThis<LeaderboardUserViewBase>(), _binding, std::move(image),
      std::move(reference), std::move(token))
                                       .Forget();
}

// Completes at once when the row has no animator.
Task<> LeaderboardUserView::PlayActive(CancellationToken token) {
    auto animator = Alive(_animator);
    if (!animator) co_return;
    co_await Core::UI::UIAnimator::PlayAnimation(
        animator, Engine::Animation::Animator::StringToHash("active"), 0, token);
}

// A preferred height of zero means that the row's own height is measured at initialization.
void LeaderboardMockView::SetMockParts(const std::shared_ptr<Engine::UI::LayoutElement>& layout,
                                       const std::shared_ptr<Engine::Scene::GameObject>& root,
                                       float preferredHeight) {
    _layout = layout;
    _root = root;
    _preferredHeight = preferredHeight;
}

std::shared_ptr<LeaderboardMock> LeaderboardMockView::MockModel() const {
    return std::dynamic_pointer_cast<LeaderboardMock>(Model());
}

Task<> LeaderboardMockView::OnInitialize(CancellationToken token) {
    // Keeps the view alive across the await below; the coroutine itself holds no more than a plain
    // this pointer.
    auto self = SharedFromThis<LeaderboardMockView>();
    // Must run before the layout height is set to 0 below, or a collapsed row could be measured.
    // Once a height is known it is kept for later models.
    if (std::abs(self->_preferredHeight) < 1e-3f) self->_preferredHeight = self->GetRectTransform()->Height();
    const auto mock = self->MockModel();
    // A model that is not a placeholder is treated as an invisible one.
    const bool visible = mock && mock->Visible;
    if (auto layout = Alive(self->_layout))
        layout->SetPreferredHeight(visible ? self->_preferredHeight : 0.f);
    if (auto root = Alive(self->_root)) root->SetActive(visible);
    // Runs for invisible rows too, so their texts are filled in. The qualified name calls the base
    // version instead of this override again.
    co_await self->LeaderboardUserViewBase::OnInitialize(token);
}

// Hides the content but leaves the layout height, so the gap in the list stays open.
void LeaderboardMockView::SetInvisible() {
    if (auto root = Alive(_root)) root->SetActive(false);
}

// Opens the gap to the full height. Neither this nor Hide touches the root's active flag.
Task<> LeaderboardMockView::Show(float duration, CancellationToken token) {
    return Resize(_preferredHeight, duration, std::move(token));
}

Task<> LeaderboardMockView::Hide(float duration, CancellationToken token) {
    return Resize(0.f, duration, std::move(token));
}

// The tween starts from the height the layout has now, so a Hide after a half-finished Show begins
// at the height reached. Without a layout there is nothing to wait for, and a duration of zero or
// less sets the height directly.
Task<> LeaderboardMockView::Resize(float to, float duration, CancellationToken token) {
    auto self = SharedFromThis<LeaderboardMockView>();
    auto layout = Alive(self->_layout);
    if (!layout) co_return;
    if (duration <= 0.f) {
        layout->SetPreferredHeight(to);
        co_return;
    }
    std::weak_ptr<Engine::UI::LayoutElement> weak = layout;
    auto tween = Engine::Tween::Tweens::To(
        [weak] {
            auto target = Alive(weak);
            return target ? target->PreferredHeight() : 0.f;
        },
        [weak](float value) {
            if (auto target = Alive(weak)) target->SetPreferredHeight(value);
        },
        to, duration);
    co_await tween->AwaitCompletion(token);
}

}  // namespace Game::Leaderboards
