#pragma once

#include <vector>

#include "Core/Interface/Triggers/TriggerData.h"
#include "Core/Json/JsonPolymorphicBase.h"
#include "Game/Tutorial/TutorialScriptType.h"

namespace Game::Tutorial {

// The settings of one tutorial: the triggers that may start it and the script class to
// create. Every concrete config overrides ScriptType, adds its own settings after
// `TutorialScriptConfig::Describe(v);` and is registered under its class name, which is its
// "__type" in the tutorials config.
class TutorialScriptConfig : public virtual Core::Json::JsonPolymorphicBase {
public:
    ~TutorialScriptConfig() override = default;

    const std::vector<Core::Interface::Triggers::TriggerData>& Triggers() const { return _triggers; }
    void SetTriggers(std::vector<Core::Interface::Triggers::TriggerData> triggers) {
        _triggers = std::move(triggers);
    }

    virtual TutorialScriptType ScriptType() const = 0;

    template <class V>
    void Describe(V& v) {
        v("Triggers", _triggers);
    }

private:
    std::vector<Core::Interface::Triggers::TriggerData> _triggers;
};

}  // namespace Game::Tutorial
