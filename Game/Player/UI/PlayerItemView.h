#pragma once

#include <memory>

#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Game/Player/UI/PlayerItemModel.h"

namespace Core::Items {
class ItemManager;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Image;
}

namespace Game::Player::UI {

// One owned avatar or frame: its icon, a dot while it is new and a mark while selected.
// A tap looks at it (it stops being new) and selects it.
class PlayerItemView final : public Core::UI::ListViewComponent<PlayerItemModel>,
                             public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetItemManager(std::shared_ptr<Core::Items::ItemManager> items) { _items = std::move(items); }

    // Held weakly: they live in the view's own tree.
    void SetViews(const std::shared_ptr<Engine::UI::Image>& image,
                  const std::shared_ptr<Engine::Scene::GameObject>& notificator,
                  const std::shared_ptr<Engine::Scene::GameObject>& checkmark);

    // Owned and not yet looked at.
    bool IsNew() const;
    bool IsNotificatorVisible() const;
    bool IsCheckmarkVisible() const;
    void UpdateSelection(const Core::Interface::Items::ItemReference& reference);
    void OnClick();
    // Marks the item looked at.
    void Obtain();

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<Core::Items::ItemManager> _items;
    std::weak_ptr<Engine::UI::Image> _image;
    std::weak_ptr<Engine::Scene::GameObject> _notificator;
    std::weak_ptr<Engine::Scene::GameObject> _checkmark;
};

}  // namespace Game::Player::UI
