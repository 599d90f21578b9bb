#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Core/Events/TypeNames.h"
#include "Core/Interface/Diagnostics/IScope.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Setup {

// Starts every registered setupable as soon as the ids it depends on are granted.
class ISetupManager {
public:
    virtual ~ISetupManager() = default;

    // Completes once every id of `ids` is granted. Called once, by the start sequence.
    virtual Engine::Tasks::Task<> Setup(std::vector<SetupID> ids,
                                        std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) = 0;
    // Some registered setupable that grants `id` has succeeded.
    virtual bool IsReady(SetupID id) const = 0;
    // True for an empty list, else when every id of it is ready.
    virtual bool IsReady(const std::vector<SetupID>& ids) const = 0;
    // Share of `ids` that is ready (duplicates count each time); 1 for an empty list.
    virtual float Progress(const std::vector<SetupID>& ids) const = 0;

    // Records a new setupable with the ids its class T declares (the type argument's
    // declaration, not the object's runtime class).
    template <class T>
    requires DeclaresSetup<T> && std::is_base_of_v<ISetupable, T>
    void Register(const std::shared_ptr<T>& setupable) {
        RegisterSetupable(setupable, T::SetupDeclaration(), Core::Events::SimpleTypeName(typeid(T)));
    }

protected:
    // `className` names the setupable in the "[Loading]" lines and its trace.
    virtual void RegisterSetupable(std::shared_ptr<ISetupable> setupable, SetupAttribute attribute,
                                   std::string className) = 0;
};

}  // namespace Core::Interface::Setup
