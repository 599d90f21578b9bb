#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/UI/PackRewardItemView.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Core/UI/Tooltips/TooltipPosition.h"
#include "Game/Winstreak/WinstreakConfig.h"

namespace Core::Items::UI {
class PackListView;
}
namespace Core::UI {
class TooltipController;
}
namespace Engine::Scene {
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Winstreak {

// The packs a win streak tooltip lists, under the tooltip's root.
class WinstreakTooltipContentInjection final : public Core::UI::UIModuleInjection {
public:
    static constexpr const char* Instance = "winstreakWelcomeTooltip";
    WinstreakTooltipContentInjection(std::vector<Core::Interface::Items::PackPtr> packs, std::string key,
                                     int order);
    const std::vector<Core::Interface::Items::PackPtr>& Packs() const { return _packs; }

private:
    std::vector<Core::Interface::Items::PackPtr> _packs;
};

// One line of rewards in a tooltip: an element per pack.
class WinstreakTooltipContent final : public Core::UI::UIModule<WinstreakTooltipContentInjection> {
public:
    void SetItems(const std::shared_ptr<Core::Items::UI::PackListView>& items) { _items = items; }
    std::shared_ptr<Core::Items::UI::PackListView> Items() const { return _items.lock(); }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::Items::UI::PackListView> _items;
};

// One pack of a reward list (the shared pack view).
class WinstreakRewardItemView final : public Core::Items::UI::PackRewardItemView {};

// The reward tooltips of the win streak's views.
class WinstreakTooltips {
public:
    WinstreakTooltips() = delete;
    // Every pack of the checkpoint's reward, in entry order.
    static std::vector<Core::Interface::Items::PackPtr> Packs(const CheckpointData& checkpoint);
    // Every checkpoint's packs merged by item and ordered as `order` lists the items (an item
    // it does not list comes first).
    static std::vector<Core::Interface::Items::PackPtr> Merged(
        const std::vector<CheckpointData>& checkpoints,
        const std::vector<Core::Interface::Items::ItemReference>& order);
    static void Show(Core::UI::TooltipController& tooltips,
                     const std::shared_ptr<Engine::Scene::Transform>& anchor,
                     Core::UI::TooltipPosition position, std::vector<Core::Interface::Items::PackPtr> packs,
                     const std::string& key);
};

}  // namespace Game::Winstreak
