#pragma once

#include <memory>
#include <string>

#include "Core/UI/Windows/Window.h"
#include "Game/Bank/BankWindowModel.h"

namespace Core::UI {
class UIModuleInjector;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace Game::Bank {

// The shop window: one row per pack (a coin or a gem, the amount, a buy button with the
// store's price) under the title band, the features' views in its "bank.features" root on the
// band; a close button when the showing asks for one. The
// frame grows to hold every row. It redraws its rows when its model asks (BankEvent.REFRESH).
class BankWindow : public Core::UI::Window<BankWindowModel> {
public:
    // `frame` is what holds the panel; without it the panel keeps the template's size.
    void SetParts(std::shared_ptr<Engine::Scene::GameObject> list,
                  std::shared_ptr<Engine::Scene::GameObject> close,
                  std::shared_ptr<Engine::Scene::GameObject> frame = nullptr,
                  std::shared_ptr<Core::UI::UIModuleInjector> features = nullptr) {
        _list = std::move(list);
        _closeObject = std::move(close);
        _frame = std::move(frame);
        _features = features;
    }

    // The buy button of a pack's row; null when no row shows it.
    std::shared_ptr<Engine::UI::Button> BuyButton(const std::string& productId) const;
    int Redraws() const { return _redraws; }

    void OnBackButton() override;
    void OnVeilClick() override;

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    // The features' views are in place before the shop shows.
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    void Rebuild();

    std::shared_ptr<Engine::Scene::GameObject> _list;
    std::shared_ptr<Engine::Scene::GameObject> _closeObject;
    std::shared_ptr<Engine::Scene::GameObject> _frame;
    // Weak: it sits on this window's own tree.
    std::weak_ptr<Core::UI::UIModuleInjector> _features;
    int _redraws = 0;
};

}  // namespace Game::Bank
