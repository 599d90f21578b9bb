#pragma once

#include <memory>
#include <vector>

#include "Game/CoreKernel/Restrictions/IRestriction.h"

namespace Engine::Container {
class Injector;
}

namespace Game::CoreKernel::Restrictions {

// Gates the kit's actions by the rules features set at run time: a model may be used when no
// rule is set or when any rule allows it. Main thread only; a rule that changes the list
// while it is asked is refused (std::logic_error) and the list stays as it was.
class RestrictionsController final : public IRestrictionsController,
                                     public std::enable_shared_from_this<RestrictionsController> {
public:
    void Inject(Engine::Container::Injector& injector);

    const std::shared_ptr<IGraphDataContext>& DataContext() const override { return GraphDataContext; }
    // Appends each rule in order; a rule already set is added again.
    void SetRestrictions(const Rules& restrictions) override;
    // Removes the first occurrence of each given rule; a rule not set is ignored.
    void RemoveRestrictions(const Rules& restrictions) override;
    // Asks the rules in order, stopping at the first that allows the model.
    bool IsAvailable(const IRestrictionModel& model) override;

    std::shared_ptr<IGraphDataContext> GraphDataContext;

private:
    void RefuseWhileAsking(const char* operation) const;

    std::vector<std::shared_ptr<IRestriction>> _restrictions;
    int _asking = 0;
};

}  // namespace Game::CoreKernel::Restrictions
