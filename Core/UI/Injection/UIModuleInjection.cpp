/*
 * Compares injections by value over key, root id, instance id and order. The hash uses the same
 * four fields, so equal injections hash alike.
 */
#include "Core/UI/Injection/UIModuleInjection.h"

#include <functional>

namespace Core::UI {

bool UIModuleInjection::Equals(const Core::Interface::UI::IUIModuleInjection& other) const {
    if (&other == this) return true;
    // The cast also accepts derived classes, and a payload they add is not compared.
    auto* injection = dynamic_cast<const UIModuleInjection*>(&other);
    return injection != nullptr && _key == injection->Key() && _rootID == injection->RootID() &&
           _instanceID == injection->InstanceID() && _order == injection->Order();
}

std::size_t UIModuleInjection::Hash() const {
    return _key.Hash() ^ std::hash<std::string>{}(_rootID) ^ std::hash<std::string>{}(_instanceID) ^
           std::hash<int>{}(_order);
}

bool UIModuleInjection::AreEqual(const Core::Interface::UI::IUIModuleInjection& a,
                                 const Core::Interface::UI::IUIModuleInjection& b) {
    if (&a == &b) return true;
    // An injection of another class is therefore equal only to itself.
    auto* injection = dynamic_cast<const UIModuleInjection*>(&a);
    return injection != nullptr && injection->Equals(b);
}

}  // namespace Core::UI
