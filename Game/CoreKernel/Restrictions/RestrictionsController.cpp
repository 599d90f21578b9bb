/*
 * Keeps an ordered list of rules and answers whether one of them allows a model, with an empty
 * list allowing everything. Changes to the list and walks over it exclude each other through the
 * _asking count.
 */
#include "Game/CoreKernel/Restrictions/RestrictionsController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Container/Injector.h"

namespace Game::CoreKernel::Restrictions {

void RestrictionsController::Inject(Engine::Container::Injector& injector) {
    GraphDataContext = injector.TryGet<IGraphDataContext>();
}

// Insert or erase during the walk would invalidate the iterators IsAvailable is using.
void RestrictionsController::RefuseWhileAsking(const char* operation) const {
    if (_asking > 0)
        throw std::logic_error(std::string("RestrictionsController.") + operation +
                               " called while the restrictions are asked");
}

void RestrictionsController::SetRestrictions(const Rules& restrictions) {
    RefuseWhileAsking("SetRestrictions");
    _restrictions.insert(_restrictions.end(), restrictions.begin(), restrictions.end());
}

void RestrictionsController::RemoveRestrictions(const Rules& restrictions) {
    RefuseWhileAsking("RemoveRestrictions");
    for (const auto& rule : restrictions) {
        const auto it = std::find(_restrictions.begin(), _restrictions.end(), rule);
        if (it != _restrictions.end()) _restrictions.erase(it);
    }
}

bool RestrictionsController::IsAvailable(const IRestrictionModel& model) {
    if (_restrictions.empty()) return true;
    // A rule may drop the controller's last owner; the walk ends first.
    const auto self = weak_from_this().lock();
    // A count, not a flag, since a rule may ask the controller again: when the inner walk ends, 2
    // drops to 1 and changes stay refused. The guard also restores it on a throw, and is destroyed
    // before `self`, while the member still exists.
    ++_asking;
    struct Done {
        int& asking;
        ~Done() { --asking; }
    } done{_asking};
    for (const auto& rule : _restrictions)
        if (rule && rule->IsAvailable(GraphDataContext, model)) return true;
    return false;
}

}  // namespace Game::CoreKernel::Restrictions
