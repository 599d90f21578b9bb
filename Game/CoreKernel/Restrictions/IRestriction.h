/*
 * Contracts for rules that decide whether something may be used: a controller holds a list of
 * rules and puts a model to them together with the graph data context. The model base is empty but
 * polymorphic, so a rule can cast it to the kind it understands.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/CoreKernel/AnimationsGraph/Injection/GraphViews.h"

namespace Game::CoreKernel::Restrictions {

using AnimationsGraph::IGraphDataContext;

// Borne by whatever a rule judges.
class IRestrictionModel {
public:
    virtual ~IRestrictionModel() = default;
};

// One rule: whether it lets the model be used now.
class IRestriction {
public:
    virtual ~IRestriction() = default;
    virtual bool IsAvailable(const std::shared_ptr<IGraphDataContext>& graphDataContext,
                             const IRestrictionModel& model) = 0;
};

class IRestrictionsController {
public:
    using Rules = std::vector<std::shared_ptr<IRestriction>>;

    virtual ~IRestrictionsController() = default;
    virtual const std::shared_ptr<IGraphDataContext>& DataContext() const = 0;
    virtual void SetRestrictions(const Rules& restrictions) = 0;
    virtual void RemoveRestrictions(const Rules& restrictions) = 0;
    virtual bool IsAvailable(const IRestrictionModel& model) = 0;
};

}  // namespace Game::CoreKernel::Restrictions
