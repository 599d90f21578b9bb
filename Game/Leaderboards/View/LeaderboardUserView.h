#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Leaderboards/View/LeaderboardItem.h"

namespace Core::UI {
class TooltipController;
}
namespace Engine::Animation {
class Animator;
}
namespace Engine::Render {
class Sprite;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::Tween {
class Tween;
}
namespace Engine::UI {
class Image;
class LayoutElement;
class Text;
}  // namespace Engine::UI

namespace Game::Leaderboards {

class ILeaderboardReward;

// What the leaderboard view needs of a row while it animates.
class ILeaderboardUserView {
public:
    virtual ~ILeaderboardUserView() = default;
    virtual std::shared_ptr<LeaderboardUser> UserModel() const = 0;
    // Counts place and score to the new figures over the duration (at once for 0 or less).
    virtual void Refresh(std::int32_t place, std::int32_t score,
                         std::shared_ptr<const ILeaderboardReward> reward, float duration) = 0;
};

// A row of one participant: nickname, place, score, avatar, frame and a badge when the
// place earns a reward. Every part is optional. Rows are pooled, so a picture that loads
// after the row took another user is dropped. A tap on a row whose place earns a reward
// shows that reward in a tooltip above the badge.
class LeaderboardUserViewBase : public Core::UI::ListViewComponent<std::shared_ptr<LeaderboardItem>>,
                                public ILeaderboardUserView,
                                public Engine::Container::IInjectable {
public:
    struct Parts {
        std::shared_ptr<Engine::UI::Text> nickname;
        std::shared_ptr<Engine::UI::Text> place;
        std::shared_ptr<Engine::UI::Text> score;
        std::shared_ptr<Engine::UI::Image> avatar;
        std::shared_ptr<Engine::UI::Image> frame;
        std::shared_ptr<Engine::Scene::GameObject> badge;
        std::shared_ptr<Engine::Animation::Animator> animator;
    };
    using IconLoader = std::function<Engine::Tasks::Task<std::shared_ptr<Engine::Render::Sprite>>(
        Core::Interface::Items::ItemReference, Engine::Tasks::CancellationToken)>;

    // Held weakly: they live in the row's own tree.
    void SetParts(const Parts& parts);
    void Inject(Engine::Container::Injector& injector) override;
    void SetTooltips(std::shared_ptr<Core::UI::TooltipController> tooltips) {
        _tooltips = std::move(tooltips);
    }
    // Bound to the row's button.
    void OnClick();
    // How pictures are loaded; the item's icon unless set.
    void SetIconLoader(IconLoader loader) { _iconLoader = std::move(loader); }

    std::shared_ptr<LeaderboardUser> UserModel() const override;
    void Refresh(std::int32_t place, std::int32_t score, std::shared_ptr<const ILeaderboardReward> reward,
                 float duration) override;

    // The figures on the counters now, mid-count included.
    std::int32_t ShownPlace() const;
    std::int32_t ShownScore() const;
    bool IsBadgeShown() const;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    void InitializeUser(const LeaderboardUser& user, Engine::Tasks::CancellationToken token);
    void LoadImage(std::weak_ptr<Engine::UI::Image> image, Core::Interface::Items::ItemReference reference,
                   Engine::Tasks::CancellationToken token);

private:
    struct Counter {
        std::weak_ptr<Engine::UI::Text> text;
        float value = 0.f;
        std::shared_ptr<Engine::Tween::Tween> tween;
    };
    void Count(Counter& counter, std::int32_t to, float duration);
    void ShowBadge(bool shown);

    std::weak_ptr<Engine::UI::Text> _nickname;
    Counter _place;
    Counter _score;
    std::weak_ptr<Engine::UI::Image> _avatar;
    std::weak_ptr<Engine::UI::Image> _frame;
    std::weak_ptr<Engine::Scene::GameObject> _badge;

protected:
    std::weak_ptr<Engine::Animation::Animator> _animator;

private:
    // Counts the bindings, so that a late picture can tell it belongs to an earlier user.
    std::uint64_t _binding = 0;
    IconLoader _iconLoader;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
};

// A row of the list, and the player's floating row.
class LeaderboardUserView : public LeaderboardUserViewBase {
public:
    // Plays "active" on the animator and waits for it; nothing without one.
    Engine::Tasks::Task<> PlayActive(Engine::Tasks::CancellationToken token);
};

// The player's placeholder in the list: full height where it stands, no height where the
// player is not (yet); its content only shows while it is the visible one.
class LeaderboardMockView : public LeaderboardUserViewBase {
public:
    void SetMockParts(const std::shared_ptr<Engine::UI::LayoutElement>& layout,
                      const std::shared_ptr<Engine::Scene::GameObject>& root, float preferredHeight = 0.f);

    std::shared_ptr<LeaderboardMock> MockModel() const;
    // Hides the content; the row keeps its height.
    void SetInvisible();
    Engine::Tasks::Task<> Show(float duration, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> Hide(float duration, Engine::Tasks::CancellationToken token);
    float PreferredHeight() const { return _preferredHeight; }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> Resize(float to, float duration, Engine::Tasks::CancellationToken token);

    std::weak_ptr<Engine::UI::LayoutElement> _layout;
    std::weak_ptr<Engine::Scene::GameObject> _root;
    float _preferredHeight = 0.f;
};

}  // namespace Game::Leaderboards
