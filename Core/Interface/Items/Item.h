#pragma once

#include <string>
#include <utility>

namespace Core::Interface::Items {

class ItemReference;

// The item asset as the model sees it: its GUID and its name. The loaded asset with its
// pictures derives from it (Core::Items::ItemAsset), as a feature's own item kinds may.
class Item {
public:
    Item() = default;
    Item(std::string guid, std::string name) : _guid(std::move(guid)), _name(std::move(name)) {}
    virtual ~Item() = default;
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
    Item(Item&&) noexcept = default;
    Item& operator=(Item&&) noexcept = default;

    const std::string& Guid() const { return _guid; }
    const std::string& Name() const { return _name; }
    // The reference of this item, carrying its name (ItemReference.h).
    ItemReference Reference() const;

private:
    std::string _guid;
    std::string _name;
};

}  // namespace Core::Interface::Items
