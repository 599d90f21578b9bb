#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "Engine/Container/Container.h"
#include "Game/CoreKernel/Processors/BuilderContracts.h"

namespace Game::CoreKernel::Processors {

// The builder classes of one module, as the factory registers them: C++ has no reflection, so
// each class is listed with its settings record, its default construction, the contracts it
// implements, its base class and the static functions it declares (found by name, the class
// first, then its bases):
//
//     BuilderModule module;
//     module.Add<BoxBuilder>("BoxBuilder", boxSettings)
//         .Static("CanInstall", &BoxBuilder::CanInstall)    // bool (const
//         std::shared_ptr<IGraphDataContext>&) .Static("AnimationName", &BoxBuilder::Name);      //
//         std::string (const std::shared_ptr<ILevelObject>&, bool)
//     module.Add<IceBuilder>("IceBuilder", iceSettings).Base("BoxBuilder");
class BuilderModule {
public:
    using CheckFunction = std::function<bool(const std::shared_ptr<IGraphDataContext>&)>;
    using NameFunction = std::function<std::string(const std::shared_ptr<ILevelObject>&, bool)>;
    // A static function of another form holds std::monostate.
    struct StaticFunction {
        std::string name;
        std::variant<std::monostate, CheckFunction, NameFunction> function;
    };

    struct ClassInfo {
        std::string name;
        bool isAbstract = false;
        std::shared_ptr<const BaseProcessBuilderAttribute> settings;
        // Null when every constructor takes arguments.
        std::function<std::shared_ptr<IFeatureBuilder>()> construct;
        std::function<bool(const std::type_info&)> implements;
        // Injects a builder made by construct.
        std::function<void(const std::shared_ptr<Engine::Container::Container>&,
                           const std::shared_ptr<IFeatureBuilder>&)>
            inject;
        std::string baseClass;
        std::vector<StaticFunction> statics;

        ClassInfo& Base(std::string base) {
            baseClass = std::move(base);
            return *this;
        }
        ClassInfo& Static(std::string functionName,
                          bool (*function)(const std::shared_ptr<IGraphDataContext>&)) {
            statics.push_back({std::move(functionName), CheckFunction(function)});
            return *this;
        }
        ClassInfo& Static(std::string functionName,
                          std::string (*function)(const std::shared_ptr<ILevelObject>&, bool)) {
            statics.push_back({std::move(functionName), NameFunction(function)});
            return *this;
        }
        template <class F>
        ClassInfo& Static(std::string functionName, F) {
            statics.push_back({std::move(functionName), std::monostate{}});
            return *this;
        }
    };

    // A class with its settings record (null: it carries none and is not examined).
    template <class T>
    ClassInfo& Add(std::string name, std::shared_ptr<const BaseProcessBuilderAttribute> settings) {
        ClassInfo info;
        info.name = std::move(name);
        info.isAbstract = std::is_abstract_v<T>;
        info.settings = std::move(settings);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.construct = []() -> std::shared_ptr<IFeatureBuilder> {
                if constexpr (std::is_base_of_v<IFeatureBuilder, T>)
                    return std::make_shared<T>();
                else
                    return (void)std::make_shared<T>(), nullptr;
            };
        }
        info.implements = [](const std::type_info& contract) {
            return (contract == typeid(IFeatureBuilder) && std::is_base_of_v<IFeatureBuilder, T>) ||
                   (contract == typeid(IFeatureProcessBuilder) &&
                    std::is_base_of_v<IFeatureProcessBuilder, T>) ||
                   (contract == typeid(IFeaturePostProcessBuilder) &&
                    std::is_base_of_v<IFeaturePostProcessBuilder, T>) ||
                   (contract == typeid(IFeatureAutoProcessBuilder) &&
                    std::is_base_of_v<IFeatureAutoProcessBuilder, T>);
        };
        info.inject = [](const std::shared_ptr<Engine::Container::Container>& container,
                         const std::shared_ptr<IFeatureBuilder>& builder) {
            if constexpr (std::is_base_of_v<IFeatureBuilder, T>) {
                auto typed = std::dynamic_pointer_cast<T>(builder);
                if (!typed) return;
                if constexpr (requires { typed->Container; }) typed->Container = container;
                container->Inject(typed);
            }
        };
        _classes.push_back(std::move(info));
        return _classes.back();
    }

    const std::deque<ClassInfo>& Classes() const { return _classes; }
    const ClassInfo* Find(const std::string& name) const {
        for (const auto& each : _classes)
            if (each.name == name) return &each;
        return nullptr;
    }

private:
    std::deque<ClassInfo> _classes;
};

}  // namespace Game::CoreKernel::Processors
