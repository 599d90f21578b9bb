#include "Core/Common/Base/ReflectionUtils.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Engine/Text/TextUtil.h"

namespace Core::Common {

namespace {

bool IsEngineModule(std::string_view name) {
    return name == "Engine" || name.starts_with("Engine.");
}

struct Registry {
    std::mutex mutex;
    std::vector<TypeModule> modules;
    bool built = false;
    std::vector<std::unique_ptr<RegisteredType>> storage;
    std::unordered_map<std::type_index, RegisteredType*> byType;
    std::vector<const RegisteredType*> all;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string TypeModule::ReadableName(const std::type_info& info) {
    return Engine::Text::TypeName(info);
}

// Builds the registry; called with the lock held, once.
class RegistryBuilder {
public:
    explicit RegistryBuilder(Registry& registry) : _registry(registry) {}

    void Build() {
        for (const TypeModule& module : _registry.modules) {
            const bool own = !IsEngineModule(module.Name());
            for (const TypeModule::Declaration& declaration : module.Declarations()) {
                RegisteredType* type =
                    Make(declaration.name, module.Name(), *declaration.info, declaration.kind, own);
                if (own) _registry.all.push_back(type);
            }
        }
        for (const TypeModule& module : _registry.modules) {
            for (const TypeModule::Declaration& declaration : module.Declarations()) {
                RegisteredType* type = _registry.byType.at(std::type_index(*declaration.info));
                if (declaration.base) type->_base = Known(*declaration.base, TypeKind::Class);
                for (const TypeModule::Reference& reference : declaration.interfaces) {
                    const RegisteredType* implemented = Known(reference, TypeKind::Interface);
                    if (std::find(type->_declared.begin(), type->_declared.end(), implemented) ==
                        type->_declared.end())
                        type->_declared.push_back(implemented);
                }
            }
        }
        for (auto& type : _registry.storage) Close(*type);
        _registry.built = true;
    }

private:
    RegisteredType* Make(const std::string& name, const std::string& module, const std::type_info& info,
                         TypeKind kind, bool own) {
        _registry.storage.push_back(std::make_unique<RegisteredType>(name, module, info, kind, own));
        RegisteredType* type = _registry.storage.back().get();
        _registry.byType.emplace(std::type_index(info), type);
        return type;
    }

    // A declared type, or one outside the registry met for the first time.
    const RegisteredType* Known(const TypeModule::Reference& reference, TypeKind kind) {
        auto found = _registry.byType.find(std::type_index(*reference.info));
        if (found != _registry.byType.end()) return found->second;
        return Make(reference.name, {}, *reference.info, kind, false);
    }

    // Fills the full interface list: own ones, each followed by those it extends, then the
    // base chain's.
    void Close(RegisteredType& type) {
        if (_closed.contains(&type)) return;
        if (!_open.insert(&type).second)
            throw std::logic_error("The type " + type.Name() + " derives from itself.");
        std::vector<const RegisteredType*> all;
        auto add = [&all](const RegisteredType* interface) {
            if (std::find(all.begin(), all.end(), interface) == all.end()) all.push_back(interface);
        };
        for (const RegisteredType* interface : type._declared) {
            add(interface);
            Close(const_cast<RegisteredType&>(*interface));
            for (const RegisteredType* extended : interface->_interfaces) add(extended);
        }
        if (type._base) {
            Close(const_cast<RegisteredType&>(*type._base));
            for (const RegisteredType* inherited : type._base->_interfaces) add(inherited);
        }
        type._interfaces = std::move(all);
        _open.erase(&type);
        _closed.insert(&type);
    }

    Registry& _registry;
    std::unordered_set<const RegisteredType*> _open;
    std::unordered_set<const RegisteredType*> _closed;
};

namespace {

Registry& Built() {
    Registry& registry = Shared();
    std::lock_guard lock(registry.mutex);
    if (!registry.built) RegistryBuilder(registry).Build();
    return registry;
}

}  // namespace

void ReflectionUtils::AddModule(TypeModule module) {
    Registry& registry = Shared();
    std::lock_guard lock(registry.mutex);
    if (registry.built) throw std::logic_error("The type registry is already built.");
    for (const TypeModule& earlier : registry.modules)
        for (const TypeModule::Declaration& existing : earlier.Declarations())
            for (const TypeModule::Declaration& declaration : module.Declarations())
                if (*existing.info == *declaration.info)
                    throw std::invalid_argument("The type " + declaration.name + " is declared twice.");
    registry.modules.push_back(std::move(module));
}

const std::vector<const RegisteredType*>& ReflectionUtils::GetAllTypes() {
    return Built().all;
}

std::vector<const RegisteredType*> ReflectionUtils::GetAllTypesOf(const std::type_info& type) {
    const RegisteredType* target = Find(type);
    std::vector<const RegisteredType*> types;
    if (target == nullptr) return types;
    for (const RegisteredType* entry : GetAllTypes())
        if (entry->IsAssignableTo(*target)) types.push_back(entry);
    return types;
}

std::vector<const RegisteredType*> ReflectionUtils::GetTypeInterfaces(const RegisteredType* type) {
    std::vector<const RegisteredType*> interfaces;
    for (; type != nullptr; type = type->BaseType())
        interfaces.insert(interfaces.end(), type->Interfaces().begin(), type->Interfaces().end());
    return interfaces;
}

const RegisteredType* ReflectionUtils::Find(const std::type_info& type) {
    Registry& registry = Built();
    auto found = registry.byType.find(std::type_index(type));
    return found == registry.byType.end() ? nullptr : found->second;
}

}  // namespace Core::Common
