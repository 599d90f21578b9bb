#pragma once

#include <functional>
#include <memory>

#include "Core/Rewards/RewardEntry.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Common {
class AnimatorAsyncProxy;
}
namespace Core::Items {
class ItemConfig;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Quillon {

// One earned pack on the win screen: its amount over an icon in the currency's colour. The
// full-board animation plays the "FullBoard" trigger and waits for "AnimationFinished" when an
// animator has that trigger, else it runs FullBoardSeconds of game time; either way its end, or
// its skip, recolours the amount.
class WinScreenRewardView final
    : public Core::UI::ListViewComponent<std::shared_ptr<Core::Rewards::RewardEntry>>,
      public Engine::Container::IInjectable {
public:
    static constexpr float FullBoardSeconds = 0.6f;
    static int MULTIPLIER();
    static int FULLBOARD();
    static int COMPLETED();

    struct Views {
        std::shared_ptr<Engine::UI::Text> amount;
        std::shared_ptr<Engine::UI::Image> icon;
        std::shared_ptr<Core::Common::AnimatorAsyncProxy> animatorProxy;
    };

    void Inject(Engine::Container::Injector& injector) override;
    // Held weakly: they live in the view's tree.
    void SetViews(const Views& views);
    void SetChangeTextColor(std::function<void()> hook) { _changeTextColor = std::move(hook); }

    void AnimateMultiply();
    // A cancellation completes the animation and then goes on to the caller.
    Engine::Tasks::Task<> AnimateFullBoard(Engine::Tasks::CancellationToken token);
    void CompleteAnimation();

    // The amount shown, "" before the first model.
    std::string AmountText() const;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    void Start() override;

private:
    void Trigger(int hash);

    std::shared_ptr<Core::Items::ItemConfig> _itemConfig;
    std::weak_ptr<Engine::UI::Text> _amount;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Core::Common::AnimatorAsyncProxy> _animatorProxy;
    std::function<void()> _changeTextColor;
};

}  // namespace Game::Quillon
