#pragma once

#include <memory>

#include "Core/Interface/Items/IPack.h"
#include "Core/UI/Lists/ListViewComponent.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Items::UI {

// A reward list's element for one pack: its item's picture with the amount, or for an
// unlimited pack the item's unlimited picture with the period.
class PackRewardItemView : public Core::UI::ListViewComponent<Core::Interface::Items::PackPtr> {
public:
    static constexpr const char* UnlimitedSprite = "unlimited_ui";
    void SetViews(const std::shared_ptr<Engine::UI::Image>& icon,
                  const std::shared_ptr<Engine::UI::Text>& count);
    std::shared_ptr<Engine::UI::Image> Icon() const { return _icon.lock(); }
    std::shared_ptr<Engine::UI::Text> Count() const { return _count.lock(); }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Text> _count;
};

}  // namespace Core::Items::UI
