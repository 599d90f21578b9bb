#pragma once

namespace Core::Items {

// The item module's classes in the closed class registry under their class names: the pack
// kinds (any-pack places carry "__type") and the "ItemProfile" and "RechargeableProfile" records. Safe to
// call more than once; before a profile or config is read.
class ItemTypes {
public:
    ItemTypes() = delete;
    static void Register();
};

}  // namespace Core::Items
