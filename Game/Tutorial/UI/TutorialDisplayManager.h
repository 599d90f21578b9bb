#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Common/Base/Disposable.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Tutorial::UI {

class ITutorialDisplayElement;

// Keeps the visibility rules tutorials set on named screen elements:
//
//     auto held = display->CatchElements({"tricks_panel"}, false);   // hidden while held
//     ...
//     held.Dispose();                                               // shown again
//
// A rule lives from its catch to its release; an element registered meanwhile follows it at
// once. Elements are told in registration order; an element's SetVisible may register,
// unregister or destroy other elements, release rules or drop the last owner of the
// manager: each element is looked up again before it is told. Main thread only.
class TutorialDisplayManager final : public Engine::Container::IInjectable,
                                     public std::enable_shared_from_this<TutorialDisplayManager> {
public:
    void Inject(Engine::Container::Injector&) override {}

    // Sets the rule of each id (a later catch of an id overwrites its rule) and applies it;
    // disposing the handle releases the same ids.
    [[nodiscard]] Core::Common::Disposable CatchElements(const std::vector<std::string>& ids,
                                                         bool keepVisible);
    // Makes a caught id visible; an id without a rule is ignored.
    void RevealElement(const std::string& id);
    // Drops the rules of the ids and shows their elements.
    void ReleaseElements(const std::vector<std::string>& ids);

    // Throws std::logic_error "[TutorialDisplayManager] Element is already registered (<element>)"
    // for an element registered twice.
    void RegisterElement(const std::shared_ptr<ITutorialDisplayElement>& element);
    void UnregisterElement(const std::shared_ptr<ITutorialDisplayElement>& element);

    bool IsRegistered(const std::shared_ptr<ITutorialDisplayElement>& element) const;
    // The rule of an id, when it has one.
    std::optional<bool> Rule(const std::string& id) const;
    const std::vector<std::shared_ptr<ITutorialDisplayElement>>& Elements() const { return _elements; }

private:
    void ApplyRules(const std::vector<std::string>& ids);

    std::unordered_map<std::string, bool> _currentRules;
    std::vector<std::shared_ptr<ITutorialDisplayElement>> _elements;
};

}  // namespace Game::Tutorial::UI
