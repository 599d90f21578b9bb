/*
 * Serves the items handed to SetItems, found by a linear search for an equal reference, and gives
 * the same list in its given order for anchors. An empty list serves nothing.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Core/Fly/FlyReactionBase.h"

namespace Core::Fly {

// Reacts to a fixed list of items.
class FlyReaction final : public FlyReactionBase {
public:
    // Serves uses the new list at once; anchors follow only at the next OnEnable.
    void SetItems(std::vector<Core::Interface::Items::ItemReference> items) {
        _itemReference = std::move(items);
    }

protected:
    bool Serves(const Core::Interface::Items::ItemReference& reference) const override {
        return std::find(_itemReference.begin(), _itemReference.end(), reference) != _itemReference.end();
    }
    std::vector<Core::Interface::Items::ItemReference> ServedItems() const override { return _itemReference; }

private:
    std::vector<Core::Interface::Items::ItemReference> _itemReference;
};

}  // namespace Core::Fly
