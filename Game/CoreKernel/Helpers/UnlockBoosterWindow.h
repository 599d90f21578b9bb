/*
 * Declares a window that shows one model's texts, amount and icon, and settles the unlock on its
 * way out. SetViews supplies the scene parts and Inject the services, both of which showing relies
 * on. The get button merely starts hiding, so closing the window by any route that reaches
 * HideInitiation grants the same way.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/UI/Windows/Window.h"
#include "Game/CoreKernel/Helpers/UnlockBoosterWindowModel.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Text;
}

namespace Game::CoreKernel::Helpers {

class HelpersManager;

// Announces a helper's unlock with its icon, registered as the pack anchor its supply flies
// from. As it starts hiding, the helper is unlocked and its supply granted, once.
class UnlockBoosterWindow : public Core::UI::Window<UnlockBoosterWindowModel> {
public:
    // Passed to UnlockHelper with the item, as the source of the grant.
    static constexpr const char* TransactionSource = "trick_unlock";
    static constexpr const char* AnchorPrefix = "pack_";

    // Carries the scene parts into SetViews. An entry left null is skipped when the window is
    // shown, as its weak pointer does not lock.
    struct Views {
        std::shared_ptr<Core::Localization::LocalizationModule> header;
        std::shared_ptr<Core::Localization::LocalizationModule> unlockHeader;
        std::shared_ptr<Core::Localization::LocalizationModule> description;
        std::shared_ptr<Engine::Scene::GameObject> boosterContainer;
        std::shared_ptr<Engine::UI::Text> amountText;
    };
    // Held weakly: they live in the window's tree.
    void SetViews(const Views& views);

    void Inject(Engine::Container::Injector& injector) override;

    void OnGetClicked();

    // Empty while no anchor is registered, so a caller has to allow for that.
    const std::string& IconAnchor() const { return _anchor; }
    const std::shared_ptr<Engine::Scene::GameObject>& Icon() const { return _iconObject; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    void OnDestroyed() override;

private:
    void UnregisterAnchor();

    std::weak_ptr<Core::Localization::LocalizationModule> _headerText;
    std::weak_ptr<Core::Localization::LocalizationModule> _unlockHeaderText;
    std::weak_ptr<Core::Localization::LocalizationModule> _descriptionText;
    std::weak_ptr<Engine::Scene::GameObject> _boosterContainer;
    std::weak_ptr<Engine::UI::Text> _amountText;

    // Owned by the window, and null until an icon has been instantiated; given back on the next
    // showing or on destruction.
    std::shared_ptr<Engine::Scene::GameObject> _iconObject;
    std::string _anchor;
    // Not reset by a new showing, so one window object grants at most once.
    bool _granted = false;

    std::shared_ptr<HelpersManager> _helpersManager;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
};

}  // namespace Game::CoreKernel::Helpers
