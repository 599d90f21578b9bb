#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Engine/Container/ContainerDetail.h"

namespace Engine::Container {

// An object that a container has just injected, as the post-injection hooks see it.
class InjectedObject {
public:
    InjectedObject(std::shared_ptr<void> object, const detail::ObjectType& type,
                   std::shared_ptr<IInjectable> injectable)
        : _object(std::move(object)), _type(&type), _injectable(std::move(injectable)) {}

    // The class the object was bound or injected as (not necessarily its dynamic type).
    const std::type_info& Type() const { return *_type->type; }
    // Points at an object of Type().
    const std::shared_ptr<void>& Pointer() const { return _object; }

    // The object as `I` when it is one, else null. An object that implements IInjectable is
    // tested by its dynamic type (dynamic_cast); any other by the class it was bound as.
    template <class I>
    std::shared_ptr<I> As() const {
        if (typeid(I) == *_type->type) return std::static_pointer_cast<I>(_object);
        if constexpr (std::is_polymorphic_v<I>) {
            if (_injectable) {
                auto* cast = dynamic_cast<I*>(_injectable.get());
                return cast ? std::shared_ptr<I>(_object, cast) : nullptr;
            }
        }
        // Any other base of the bound class, found through its type information.
        void* base = detail::BaseOf(typeid(I), *_type->type, _object.get());
        return base ? std::shared_ptr<I>(_object, static_cast<I*>(base)) : nullptr;
    }

private:
    std::shared_ptr<void> _object;
    const detail::ObjectType* _type;
    std::shared_ptr<IInjectable> _injectable;
};

}  // namespace Engine::Container
