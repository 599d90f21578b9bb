#pragma once

#include <utility>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Interface/Items/ItemReference.h"

namespace Core::Items::UI {

// The element template a pack list uses for the packs of one item.
class PackViewOverride {
public:
    PackViewOverride() = default;
    PackViewOverride(Core::Interface::Items::ItemReference item, Core::Common::TemplateReference view)
        : _itemReference(std::move(item)), _viewReference(std::move(view)) {}

    const Core::Interface::Items::ItemReference& ItemReference() const { return _itemReference; }
    const Core::Common::TemplateReference& ViewReference() const { return _viewReference; }

private:
    Core::Interface::Items::ItemReference _itemReference;
    Core::Common::TemplateReference _viewReference;
};

}  // namespace Core::Items::UI
