#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Core::UI {

// Publishes its object's transform in the anchor registry while it is enabled, under its id
// or the numbered id the registry gives a second and third anchor of that id.
class Anchor : public Engine::Scene::Component {
public:
    const std::string& Id() const { return _id; }
    // The id it is registered under; empty while unregistered.
    const std::string& ModifiedId() const { return _modifiedID; }
    // Re-registers under the new id (also while disabled, as the registry's rule is).
    void SetId(std::string id);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    void Unregister();

    std::string _id;
    std::string _modifiedID;
};

}  // namespace Core::UI
