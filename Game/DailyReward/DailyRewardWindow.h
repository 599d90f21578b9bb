/*
 * Declares the daily reward window and the model it is opened with, whose one flag tells an
 * automatic opening from one by the player. The window gets its parts as owning pointers through
 * SetViews and keeps weak ones, so a part has to be locked, and may turn out gone, at each use.
 * The string getters expose its state as text, which the screen tests compare with names such as
 * "hasTimer".
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/UI/Windows/Window.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Core::UI {
class ListView;
class StateViewContainer;
class Timer;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace Game::DailyReward {

class DailyRewardManager;

// The daily reward window; IsAuto when the day's automatic showing opened it.
class DailyRewardWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "DailyReward/DailyRewardWindow";
    // Explicit, so a bare bool does not turn into a model by itself. The address is the same for
    // both kinds of opening; the flag is what differs.
    explicit DailyRewardWindowModel(bool isAuto) : WindowModel(Address), _isAuto(isAuto) {}
    bool IsAuto() const { return _isAuto; }

private:
    bool _isAuto;
};

// The free gift with its countdown and the chain of links, centred on the next link.
class DailyRewardWindow final : public Core::UI::Window<DailyRewardWindowModel>,
                                public Core::Events::HandlesEvents<DailyRewardWindow> {
public:
    static constexpr const char* HAS_TIMER = "hasTimer";
    static constexpr const char* NO_TIMER = "noTimer";

    // Every part may be missing; held weakly, as they live in the window's tree.
    struct Views {
        std::shared_ptr<Core::UI::StateViewContainer> freeGiftState;
        std::shared_ptr<Engine::UI::Image> freeGiftIcon;
        std::shared_ptr<Engine::UI::Text> freeGiftCount;
        std::shared_ptr<Core::UI::Timer> freeGiftTimer;
        std::shared_ptr<Engine::UI::Button> freeGiftButton;
        std::shared_ptr<Core::UI::ListView> chainRewards;
        std::shared_ptr<Core::UI::StateViewContainer> chainRewardsState;
        std::shared_ptr<Core::UI::Timer> chainRewardsTimer;
        std::shared_ptr<Engine::UI::ScrollRect> scrollRect;
        std::shared_ptr<Engine::Scene::GameObject> scrollBottomSeparator;
        // With this default a chain of three links stays below the limit and does not scroll.
        int minElementsForScroll = 4;
        float centerScrollDuration = 0.4f;
    };

    static void DeclareHandlers(Core::Events::HandlerTable<DailyRewardWindow>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    void UpdateFreeGiftTimer();
    void UpdateChainRewardsTimer();
    void OnFreeGiftClick();

    const std::string& Source() const { return _source; }
    std::string FreeGiftState() const;
    std::string ChainRewardsState() const;
    bool ScrollEnabled() const;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;

private:
    // Mirrors Views field by field with weak pointers, so a part added to one belongs in the other
    // too. The last two are plain settings and are kept by value.
    struct Parts {
        std::weak_ptr<Core::UI::StateViewContainer> freeGiftState;
        std::weak_ptr<Engine::UI::Image> freeGiftIcon;
        std::weak_ptr<Engine::UI::Text> freeGiftCount;
        std::weak_ptr<Core::UI::Timer> freeGiftTimer;
        std::weak_ptr<Engine::UI::Button> freeGiftButton;
        std::weak_ptr<Core::UI::ListView> chainRewards;
        std::weak_ptr<Core::UI::StateViewContainer> chainRewardsState;
        std::weak_ptr<Core::UI::Timer> chainRewardsTimer;
        std::weak_ptr<Engine::UI::ScrollRect> scrollRect;
        std::weak_ptr<Engine::Scene::GameObject> scrollBottomSeparator;
        int minElementsForScroll = 4;
        float centerScrollDuration = 0.4f;
    };

    // Keeps the manager object alive as long as the window holds it, even after the manager has
    // been disposed.
    std::shared_ptr<DailyRewardManager> _manager;
    Parts _parts;
    // Starts as "user"; a window opened automatically reports "auto" once shown.
    std::string _source = "user";
};

}  // namespace Game::DailyReward
