/*
 * Declares the list item that shows one chain link, together with what it remembers between
 * updates. Services arrive through Inject and widgets through SetViews, after which list
 * initialisation draws the link. From then on the collected event drives UpdateStatus, which
 * compares the new status with the remembered one to decide whether to animate an unlock. The
 * state and button queries read the widgets back rather than the manager, so they tell what is on
 * show, even in the middle of an unlock.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/Interface/Items/IPack.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Advert {
class IAdvertManager;
}
namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::UI {
class NoticeController;
class StateViewContainer;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::Advert {
class AdvertPlacementView;
}

namespace Game::DailyReward {

class DailyRewardManager;

// One link of the current chain (the model is its index): completed, the next one to collect
// (with its ad offer, reported once per initialisation) or locked; a link that becomes the
// next one opens its lock.
class DailyRewardChainItem final : public Core::UI::ListViewComponent<int>,
                                   public Engine::Container::IInjectable,
                                   public Core::Events::IEventListener,
                                   public Core::Events::HandlesEvents<DailyRewardChainItem> {
public:
    // These names go to SetState as they are, so the state containers have to define the same
    // texts.
    static constexpr const char* COMPLETED_STATE = "completed";
    static constexpr const char* DEFAULT_STATE = "default";
    // Serves both containers: for the collect state it marks the link to collect next, for the
    // line state a segment whose following link is already completed.
    static constexpr const char* ACTIVE_STATE = "active";
    static constexpr const char* LOCKED_STATE = "locked";
    static constexpr const char* LockedKey = "dailyreward.locked";
    // The hashes get their values during static initialisation of the source file, so static
    // initialisers elsewhere must not rely on them.
    static const int LOCK;
    static const int OPEN;
    static const int ACTIVATE;
    static const int COMPLETE;
    static const int APPEAR;
    static const int PRESSED;
    static const int RELEASED;

    // Carries strong pointers only for the handover. SetViews turns them into the weak ones of
    // Parts, so something else has to keep the widgets alive.
    struct Views {
        std::shared_ptr<Game::Advert::AdvertPlacementView> placementView;
        std::shared_ptr<Core::UI::StateViewContainer> collectState;
        std::shared_ptr<Core::UI::StateViewContainer> lineState;
        std::shared_ptr<Engine::UI::Image> icon;
        std::shared_ptr<Engine::UI::Text> count;
        std::shared_ptr<Engine::UI::Button> collectButton;
        std::shared_ptr<Engine::UI::Button> lockedButton;
        std::shared_ptr<Engine::Animation::Animator> lockedButtonAnimator;
        std::shared_ptr<Engine::Scene::GameObject> nextLineSegment;
        std::shared_ptr<Engine::Animation::Animator> lockAnimator;
        std::shared_ptr<Engine::Animation::Animator> adAnimator;
        std::shared_ptr<Engine::Animation::Animator> pointAnimator;
        // Optional: a reference without a GUID means that completing the link is silent.
        Core::Interface::Audio::AudioReference completedSound;
    };

    static void DeclareHandlers(Core::Events::HandlerTable<DailyRewardChainItem>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);
    // The text is passed to the manager with each collect request, so it has to be set before the
    // click it should describe.
    void SetSource(std::string source) { _source = std::move(source); }

    // Pass true to show the final look at once, without sound or unlock animation, and false for a
    // change that happens while the item is on show.
    void UpdateStatus(bool instant);
    // Expects a link that has just become active. It does not check the index again and ends by
    // showing the collect button.
    Engine::Tasks::Task<> Unlock();
    void OnCollectClick();
    void OnLockedClick();
    void OnChainRewardCollected() { UpdateStatus(false); }

    std::string CollectState() const;
    std::string LineState() const;
    bool CollectShown() const;
    bool LockedShown() const;
    // Tells that Display was called since the last initialisation, not that a placement view was
    // there to receive it.
    bool Displayed() const { return _displayed; }

    // Pooled items that are put away hear nothing; destroyed ones are dropped.
    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    // Weak, so that the item does not prolong the life of its widgets. SetViews fills this by
    // position, so a member added or moved here needs the same change there.
    struct Parts {
        std::weak_ptr<Game::Advert::AdvertPlacementView> placementView;
        std::weak_ptr<Core::UI::StateViewContainer> collectState;
        std::weak_ptr<Core::UI::StateViewContainer> lineState;
        std::weak_ptr<Engine::UI::Image> icon;
        std::weak_ptr<Engine::UI::Text> count;
        std::weak_ptr<Engine::UI::Button> collectButton;
        std::weak_ptr<Engine::UI::Button> lockedButton;
        std::weak_ptr<Engine::Animation::Animator> lockedButtonAnimator;
        std::weak_ptr<Engine::Scene::GameObject> nextLineSegment;
        std::weak_ptr<Engine::Animation::Animator> lockAnimator;
        std::weak_ptr<Engine::Animation::Animator> adAnimator;
        std::weak_ptr<Engine::Animation::Animator> pointAnimator;
    };
    void Display();
    void ShowButtons(bool collect, bool locked);

    std::shared_ptr<DailyRewardManager> _manager;
    std::shared_ptr<Core::Interface::Advert::IAdvertManager> _adverts;
    std::shared_ptr<Core::UI::NoticeController> _notices;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;
    Parts _parts;
    Core::Interface::Audio::AudioReference _completedSound;
    // The first pack of the link, or null if it has none. Only this one supplies the picture and
    // the count, even when the link grants several.
    Core::Interface::Items::PackPtr _pack;
    std::string _source = "user";
    // Whether the last UpdateStatus left the link locked. Together with an active index equal to
    // this link's, it tells a fresh unlock from a repeated update.
    bool _wasLocked = false;
    bool _displayed = false;
};

}  // namespace Game::DailyReward
