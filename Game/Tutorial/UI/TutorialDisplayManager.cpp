/*
 * Stores one visibility rule per id and passes it on to the registered elements with that id.
 * Catching writes rules and applies them, revealing turns a rule to visible, and releasing erases
 * rules and shows the elements. Since SetVisible may call back into the manager, the loops walk a
 * copy of the element list and check each element's registration before telling it.
 */
#include "Game/Tutorial/UI/TutorialDisplayManager.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Tutorial/UI/ITutorialDisplayElement.h"

namespace Game::Tutorial::UI {

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

Core::Common::Disposable TutorialDisplayManager::CatchElements(const std::vector<std::string>& ids,
                                                               bool keepVisible) {
    // Held from the start: an element told here may drop the manager's last other owner.
    auto self = shared_from_this();
    // All rules are written before any element is told, so an element that reads or registers
    // during the calls meets the complete set. With an id listed twice the result is the same.
    for (const auto& id : ids) self->_currentRules[id] = keepVisible;
    self->ApplyRules(ids);
    // The handle keeps the manager, so that its release always shows the elements again.
    return Core::Common::Disposable([self, ids] { self->ReleaseElements(ids); });
}

void TutorialDisplayManager::RevealElement(const std::string& id) {
    auto rule = _currentRules.find(id);
    if (rule == _currentRules.end()) return;
    // The rule stays, now as visible, until its release, so an element registered later with this
    // id is shown too.
    rule->second = true;
    ApplyRules({id});
}

void TutorialDisplayManager::ReleaseElements(const std::vector<std::string>& ids) {
    auto self = shared_from_this();
    // The rules go first: an element that registers while the others are being shown finds no rule
    // and is left as it is.
    for (const auto& id : ids) self->_currentRules.erase(id);
    const auto elements = self->_elements;
    for (const auto& element : elements) {
        if (!self->IsRegistered(element) || !Contains(ids, element->Id())) continue;
        // Shown whatever its state was before the catch, as no earlier visibility is stored.
        element->SetVisible(true);
    }
}

void TutorialDisplayManager::RegisterElement(const std::shared_ptr<ITutorialDisplayElement>& element) {
    if (!element) return;
    if (IsRegistered(element))
        throw std::logic_error("[TutorialDisplayManager] Element is already registered (" +
                               element->ToString() + ")");
    // Added before it is told, so that it counts as registered during its own SetVisible and may
    // unregister itself there.
    _elements.push_back(element);
    auto rule = _currentRules.find(element->Id());
    if (rule != _currentRules.end()) element->SetVisible(rule->second);
}

void TutorialDisplayManager::UnregisterElement(const std::shared_ptr<ITutorialDisplayElement>& element) {
    auto found = std::find(_elements.begin(), _elements.end(), element);
    // An unknown element is ignored; erasing keeps the others in registration order.
    if (found != _elements.end()) _elements.erase(found);
}

bool TutorialDisplayManager::IsRegistered(const std::shared_ptr<ITutorialDisplayElement>& element) const {
    return std::find(_elements.begin(), _elements.end(), element) != _elements.end();
}

// An empty result means no rule, which differs from false, a rule that hides.
std::optional<bool> TutorialDisplayManager::Rule(const std::string& id) const {
    auto rule = _currentRules.find(id);
    if (rule == _currentRules.end()) return std::nullopt;
    return rule->second;
}

void TutorialDisplayManager::ApplyRules(const std::vector<std::string>& ids) {
    // A copy, and the manager held: an element's SetVisible may change both.
    auto self = shared_from_this();
    const auto elements = self->_elements;
    for (const auto& element : elements) {
        if (!self->IsRegistered(element) || !Contains(ids, element->Id())) continue;
        // Looked up anew for each element, because an earlier SetVisible may have released or
        // changed the rule. Without a rule the element is left alone.
        auto rule = self->_currentRules.find(element->Id());
        if (rule != self->_currentRules.end()) element->SetVisible(rule->second);
    }
}

}  // namespace Game::Tutorial::UI
