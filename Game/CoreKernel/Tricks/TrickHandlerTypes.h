#pragma once

#include <functional>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/Tricks/ITrickHandler.h"

namespace Game::CoreKernel::Tricks {

// The handler classes of the loaded modules: each module adds its own at start-up (adding
// one twice keeps one), and the tricks installer binds every one of them, single and eager,
// behind ITrickHandler and as itself. Main thread only.
class TrickHandlerTypes {
public:
    using Binder = std::function<void(Engine::Container::Container&)>;

    template <class T>
    static void Add() {
        static_assert(std::is_base_of_v<ITrickHandler, T> && !std::is_abstract_v<T>,
                      "a trick handler class implements ITrickHandler");
        Add(typeid(T), [](Engine::Container::Container& container) {
            container.Bind<ITrickHandler, T>().template To<T>().AsSingle().NonLazy();
        });
    }
    static void Add(const std::type_info& type, Binder binder);
    // Forgets a kind (false when it was not added).
    static bool Remove(const std::type_info& type);
    static void BindAll(Engine::Container::Container& container);

private:
    struct Entry {
        std::type_index type;
        Binder binder;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace Game::CoreKernel::Tricks
