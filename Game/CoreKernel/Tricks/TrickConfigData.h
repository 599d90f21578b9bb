#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Game::CoreKernel::Tricks {

// One trick kind: its consumable item and the price of one item. The trick's id in the
// feature unlock is its item's GUID; its rewarded placement is "rewarded_" + its source name.
class TrickConfigData : public virtual Core::Json::JsonPolymorphicBase {
public:
    const Core::Interface::Items::ItemReference& Item() const { return _item; }
    void SetItem(Core::Interface::Items::ItemReference item) { _item = std::move(item); }
    // Null when no price is configured.
    const std::shared_ptr<Core::Items::ConsumablePack>& Price() const { return _price; }
    void SetPrice(std::shared_ptr<Core::Items::ConsumablePack> price) { _price = std::move(price); }

    // The handler class that carries the trick out.
    virtual const std::type_info& HandlerType() const = 0;
    // The trick's short source name ("trick_slowdown").
    virtual std::string AnalyticSourceName() const = 0;

    std::string FeatureID() const { return _item.Guid().value_or(std::string()); }
    std::string AdPlacementId() const { return "rewarded_" + AnalyticSourceName(); }

    template <class V>
    void Describe(V& v) {
        v("_item", _item);
        v("_price", _price, Core::Json::Polymorph);
    }

private:
    Core::Interface::Items::ItemReference _item;
    std::shared_ptr<Core::Items::ConsumablePack> _price;
};

}  // namespace Game::CoreKernel::Tricks
