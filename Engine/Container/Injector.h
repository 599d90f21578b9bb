#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Container/ContainerDetail.h"

namespace Engine::Container {

// Handed to an object's Inject: resolves its collaborators from the injecting container and its
// parents. A missing required collaborator throws ContainerException naming the class being
// injected.
class Injector {
public:
    Injector(Container& source, const std::type_info& target) : _source(&source), _target(&target) {}

    // The one binding of T (and id); throws when there is none or more than one.
    template <class T>
    std::shared_ptr<T> Get(std::string_view id = {}) const {
        return std::static_pointer_cast<T>(detail::Resolve(*_source, typeid(T), id, true, _target));
    }

    // Optional injection: null when T (and id) is not bound.
    template <class T>
    std::shared_ptr<T> TryGet(std::string_view id = {}) const {
        return std::static_pointer_cast<T>(detail::Resolve(*_source, typeid(T), id, false, _target));
    }

    // Every binding of T with this id, parents' first, each container's in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAll(std::string_view id = {}) const {
        std::vector<std::shared_ptr<T>> all;
        detail::ResolveAll(
            *_source, typeid(T), id,
            [](void* out, std::shared_ptr<void>&& contract) {
                static_cast<std::vector<std::shared_ptr<T>>*>(out)->push_back(
                    std::static_pointer_cast<T>(std::move(contract)));
            },
            &all);
        return all;
    }

    // The injecting container. Keep it as a std::weak_ptr (weak_from_this) if it must be kept:
    // a strong reference from an object the container holds would keep both alive.
    Container& Source() const { return *_source; }
    const std::type_info& Target() const { return *_target; }

private:
    Container* _source;
    const std::type_info* _target;
};

}  // namespace Engine::Container
