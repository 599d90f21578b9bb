/*
 * Holds the id, title key and description key of a feature that is presented in a window, and
 * reads them through Describe along with the base config's members.
 */
#pragma once

#include <string>
#include <utility>

#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockConfig.h"
#include "Game/Quillon/FeatureUnlock/IPresentableUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {

// A presented feature with an id of its own.
class PresentableUnlockConfig final : public Game::CoreKernel::FeatureUnlock::FeatureUnlockConfig,
                                      public IPresentableUnlockConfig {
public:
    PresentableUnlockConfig() = default;
    // The description may be left out; the window then hides its text node.
    PresentableUnlockConfig(std::string id, std::string name, std::string description = {})
        : _id(std::move(id)), _name(std::move(name)), _description(std::move(description)) {}

    std::string ID() const override { return _id; }
    const std::string& Name() const override { return _name; }
    const std::string& Description() const override { return _description; }
    std::string ToString() const override { return "Presentable Feature " + _id; }

    template <class V>
    void Describe(V& v) {
        // These names are the keys used in the settings JSON, so renaming one breaks stored
        // settings.
        v("ID", _id);
        v("Name", _name);
        v("Description", _description);
        // Adds the base's members, without which they would be missing from the description.
        FeatureUnlockConfig::Describe(v);
    }

private:
    std::string _id;
    std::string _name;
    std::string _description;
};

}  // namespace Game::Quillon::FeatureUnlock
