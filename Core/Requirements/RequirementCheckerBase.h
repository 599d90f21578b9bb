#pragma once

#include <memory>

#include "Core/Interface/Requirements/IRequirementChecker.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"

namespace Core::Requirements {

// The registration every checker does: injection installs it for its node classes, disposal
// (its container's teardown) uninstalls it. A checker class derives from it with the node
// classes it evaluates and declares itself in the RequirementCheckerCatalog.
template <class... TNodes>
class RequirementCheckerBase : public Core::Interface::Requirements::IRequirementChecker,
                               public Engine::Container::IInjectable,
                               public Engine::Container::IDisposable,
                               public std::enable_shared_from_this<RequirementCheckerBase<TNodes...>> {
public:
    void Inject(Engine::Container::Injector& injector) override {
        _checker = injector.Get<RequirementChecker>();
        InjectMore(injector);
        _checker->template Install<TNodes...>(this->shared_from_this());
    }

    void Dispose() override {
        if (_checker) _checker->Uninstall(this);
        _checker.reset();
    }

protected:
    // The registry; null once disposed.
    const std::shared_ptr<RequirementChecker>& Checker() const { return _checker; }
    // The checker's own collaborators.
    virtual void InjectMore(Engine::Container::Injector&) {}

private:
    std::shared_ptr<RequirementChecker> _checker;
};

}  // namespace Core::Requirements
