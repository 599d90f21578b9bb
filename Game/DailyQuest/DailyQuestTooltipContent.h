#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Lists/ListViewComponent.h"

namespace Core::UI {
class ListView;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::DailyQuest {

// The reward of one threshold in a tooltip's bubble.
class DailyQuestTooltipContentInjection final : public Core::UI::UIModuleInjection {
public:
    static constexpr const char* DefaultKey = "DailyQuest/DailyQuestTooltipContent";

    // A null key names the module's own content view.
    DailyQuestTooltipContentInjection(std::vector<Core::Interface::Items::PackPtr> packs, const char* key,
                                      std::string instanceID, int order)
        : UIModuleInjection(std::string(key ? key : DefaultKey), "root", std::move(instanceID), order),
          _packs(std::move(packs)) {}

    const std::vector<Core::Interface::Items::PackPtr>& Packs() const { return _packs; }

private:
    std::vector<Core::Interface::Items::PackPtr> _packs;
};

// One item per pack, in order.
class DailyQuestTooltipContent final : public Core::UI::UIModule<DailyQuestTooltipContentInjection> {
public:
    void SetItems(const std::shared_ptr<Core::UI::ListView>& items) { _items = items; }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::ListView> _items;
};

// A pack's picture with its amount, or, for an unlimited pack, its "unlimited_ui" picture and
// its period.
class DailyQuestRewardItemView final : public Core::UI::ListViewComponent<Core::Interface::Items::PackPtr> {
public:
    void SetViews(const std::shared_ptr<Engine::UI::Image>& icon,
                  const std::shared_ptr<Engine::UI::Text>& count) {
        _icon = icon;
        _count = count;
    }
    std::string Count() const;

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Text> _count;
};

}  // namespace Game::DailyQuest
