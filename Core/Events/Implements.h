#pragma once

#include <typeinfo>
#include <vector>

#include "Core/Events/IDeclaresInterfaces.h"
#include "Core/Events/TypeNames.h"

namespace Core::Events {

// Derives from the interfaces I... and declares them for run-time binding by name:
//
//     class LivesConfig : public Implements<ILivesConfig, IRefillConfig> { ... };
//
// The list is the class's whole answer to "which interfaces do you implement": an interface
// that is inherited some other way is not offered. One Implements per class hierarchy.
template <class... I>
class Implements : public IDeclaresInterfaces, public I... {
public:
    const std::vector<DeclaredInterface>& DeclaredInterfaces() const override {
        static const std::vector<DeclaredInterface> interfaces{
            DeclaredInterface{&typeid(I), SimpleTypeName(typeid(I)), &CastTo<I>}...};
        return interfaces;
    }

private:
    template <class J>
    static void* CastTo(IDeclaresInterfaces& object) {
        return static_cast<J*>(&static_cast<Implements&>(object));
    }
};

}  // namespace Core::Events
