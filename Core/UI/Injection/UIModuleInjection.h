#pragma once

#include <cstddef>
#include <string>

#include "Core/Interface/UI/IUIModuleInjection.h"

namespace Core::UI {

// A plain injection; features derive their own to carry a payload. Two injections are equal
// when both are UIModuleInjections with equal keys, root ids, instance ids and orders: an
// injector treats two such as one pending injection.
class UIModuleInjection : public Core::Interface::UI::IUIModuleInjection {
public:
    UIModuleInjection(Core::Common::AssetKey key, std::string rootID, std::string instanceID, int order)
        : _key(std::move(key)),
          _rootID(std::move(rootID)),
          _instanceID(std::move(instanceID)),
          _order(order) {}

    const Core::Common::AssetKey& Key() const override { return _key; }
    const std::string& RootID() const override { return _rootID; }
    const std::string& InstanceID() const override { return _instanceID; }
    int Order() const override { return _order; }

    bool Equals(const Core::Interface::UI::IUIModuleInjection& other) const;
    std::size_t Hash() const;

    // The injectors' equality of any two injections: the same object, or equal as above.
    static bool AreEqual(const Core::Interface::UI::IUIModuleInjection& a,
                         const Core::Interface::UI::IUIModuleInjection& b);

private:
    Core::Common::AssetKey _key;
    std::string _rootID;
    std::string _instanceID;
    int _order;
};

}  // namespace Core::UI
