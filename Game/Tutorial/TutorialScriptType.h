#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Core/Events/TypeNames.h"
#include "Engine/Container/Container.h"

namespace Game::Tutorial {

class ITutorialScript;

// The script class a tutorial config asks for: its identity, and how the container's
// instantiator makes one (with injection). A class that is no tutorial script makes
// nothing: Create returns null and the registration reports the config as bad.
class TutorialScriptType {
public:
    template <class T>
    static TutorialScriptType Of() {
        static_assert(std::is_default_constructible_v<T>, "a tutorial script is made without arguments");
        return TutorialScriptType(typeid(T), [](Engine::Container::Container& container) {
            std::shared_ptr<ITutorialScript> script;
            if constexpr (std::is_base_of_v<ITutorialScript, T>) script = container.Instantiate<T>();
            return script;
        });
    }

    const std::type_info& Type() const { return *_type; }
    // The class's simple name ("TutorialLevel1"), as logs and errors name it.
    std::string Name() const { return Core::Events::SimpleTypeName(*_type); }
    std::shared_ptr<ITutorialScript> Create(Engine::Container::Container& container) const {
        return _make(container);
    }

private:
    using Make = std::shared_ptr<ITutorialScript> (*)(Engine::Container::Container&);
    TutorialScriptType(const std::type_info& type, Make make) : _type(&type), _make(make) {}

    const std::type_info* _type;
    Make _make;
};

}  // namespace Game::Tutorial
