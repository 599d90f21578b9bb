#pragma once

#include <string>

namespace Core::Interface::Items {

class ItemReference;

// The item asset as the model sees it: its GUID and its name. Pictures and their variants
// are the views' concern and stay with the asset catalog.
class Item {
public:
    Item() = default;
    Item(std::string guid, std::string name) : _guid(std::move(guid)), _name(std::move(name)) {}

    const std::string& Guid() const { return _guid; }
    const std::string& Name() const { return _name; }
    // The reference of this item, carrying its name (ItemReference.h).
    ItemReference Reference() const;

private:
    std::string _guid;
    std::string _name;
};

}  // namespace Core::Interface::Items
