#pragma once

#include <memory>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Rewards/RewardView.h"
#include "Core/Rewards/RewardItem.h"

namespace Core::Rewards {

// One line of a reward: what it grants and how it looks.
class RewardEntry {
public:
    RewardEntry() = default;
    RewardEntry(std::shared_ptr<RewardItem> item, std::shared_ptr<Core::Interface::Rewards::RewardView> view)
        : _item(std::move(item)), _view(std::move(view)) {}

    const std::shared_ptr<RewardItem>& Item() const { return _item; }
    const std::shared_ptr<Core::Interface::Rewards::RewardView>& View() const { return _view; }
    void SetView(std::shared_ptr<Core::Interface::Rewards::RewardView> view) { _view = std::move(view); }
    // The item's pack; null without an item.
    Core::Interface::Items::PackPtr Pack() const { return _item ? _item->Pack() : nullptr; }
    bool Hidden() const { return _view && _view->Hidden; }

    // Clones the item (and so its pack); the view is shared.
    std::shared_ptr<RewardEntry> Clone() const {
        return std::make_shared<RewardEntry>(_item ? _item->Clone() : nullptr, _view);
    }

    template <class V>
    void Describe(V& v) {
        v("Item", _item);
        v("View", _view);
    }

private:
    std::shared_ptr<RewardItem> _item;
    std::shared_ptr<Core::Interface::Rewards::RewardView> _view;
};

}  // namespace Core::Rewards
