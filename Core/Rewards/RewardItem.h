/*
 * Owns the pack of a reward line and sees to it that copies don't share it.
 */
#pragma once

#include <memory>

#include "Core/Interface/Items/IPack.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonPolymorphicBase.h"

namespace Core::Rewards {

// What one reward line grants: one pack. Derived item types copy their own data in Clone.
class RewardItem : public virtual Core::Json::JsonPolymorphicBase {
public:
    RewardItem() = default;
    explicit RewardItem(Core::Interface::Items::PackPtr pack) : _pack(std::move(pack)) {}
    ~RewardItem() override = default;

    const Core::Interface::Items::PackPtr& Pack() const { return _pack; }
    void SetPack(Core::Interface::Items::PackPtr pack) { _pack = std::move(pack); }

    virtual std::shared_ptr<RewardItem> Clone() const;

    template <class V>
    void Describe(V& v) {
        v("Pack", _pack, Core::Json::Polymorph);
    }

protected:
    // Protected, so only derived types can copy this way, typically from their own Clone. The pack
    // is cloned, not shared, and the JSON base starts fresh instead of being copied.
    RewardItem(const RewardItem& other) : Core::Json::JsonPolymorphicBase(), _pack(other.ClonedPack()) {}
    // An item without a pack gives a copy without one.
    Core::Interface::Items::PackPtr ClonedPack() const { return _pack ? _pack->Clone() : nullptr; }

private:
    Core::Interface::Items::PackPtr _pack;
};

}  // namespace Core::Rewards
