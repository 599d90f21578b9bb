#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Requirements/RequirementCheckerAttribute.h"
#include "Engine/Container/Container.h"

namespace Core::Requirements {

// The checker classes of the loaded modules, which the requirement installers create by
// convention. Each module declares its own checkers at start-up, beside its JSON classes
// (no central list names them); declaring a class again changes nothing. Main thread.
//
//     RequirementCheckerCatalog::Shared().Add<CoreLevelChecker>();
class RequirementCheckerCatalog {
public:
    struct Entry {
        std::type_index Type;
        std::string Name;
        std::optional<RequirementCheckerAttribute> Attribute;
        // Binds the class as one eagerly made instance behind IRequirementChecker.
        void (*Bind)(Engine::Container::Container& container);
    };

    static RequirementCheckerCatalog& Shared();

    template <class T>
    void Add(std::optional<RequirementCheckerAttribute> attribute = std::nullopt) {
        static_assert(std::is_base_of_v<Core::Interface::Requirements::IRequirementChecker, T>);
        if constexpr (std::is_abstract_v<T>) {
            return;  // only concrete classes are created
        } else {
            for (const Entry& entry : _entries)
                if (entry.Type == std::type_index(typeid(T))) return;
            _entries.push_back(
                Entry{std::type_index(typeid(T)), typeid(T).name(), std::move(attribute), &BindOf<T>});
        }
    }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    template <class T>
    static void BindOf(Engine::Container::Container& container) {
        container.Bind<Core::Interface::Requirements::IRequirementChecker, T>()
            .template To<T>()
            .AsSingle()
            .NonLazy();
    }

    std::vector<Entry> _entries;
};

}  // namespace Core::Requirements
