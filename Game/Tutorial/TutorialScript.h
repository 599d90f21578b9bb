#pragma once

// Tutorial scripts: scripted, resumable tutorials started by triggers.
//
// A tutorial is a config class (its settings, the triggers that may start it, the script
// class to create) and a script class (its start condition and its ordered steps):
//
//     class BoxTutorialConfig final : public TutorialScriptConfig {
//     public:
//         TutorialScriptType ScriptType() const override { return TutorialScriptType::Of<BoxTutorial>(); }
//         template <class V>
//         void Describe(V& v) {
//             TutorialScriptConfig::Describe(v);
//             v("Hint", _hint);
//         }
//         std::string _hint;
//     };
//
//     class BoxTutorial : public Core::Events::HandlesEvents<BoxTutorial, TutorialScript<BoxTutorialConfig>>
//     { public:
//         static void DeclareHandlers(Core::Events::HandlerTable<BoxTutorial>& t);  // optional
//     protected:
//         bool CanRun() override { return true; }
//         std::vector<TutorialStepData> GetSteps() override {
//             return {{StepOf(&BoxTutorial::Step1), "Step1"},
//                     {StepOf(&BoxTutorial::Wait), "Wait", true},   // passive: never stored
//                     {StepOf(&BoxTutorial::Step2), "Step2"}};
//         }
//         std::string GetStepAnalyticsId(const std::string& step) override { ... }
//     private:
//         Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token);  // Config()->_hint ...
//         ...
//     };
//
// The config class is registered for JSON under its class name (JsonPolymorphBuilder,
// JsonPolymorphAttribute()) before the tutorials config is read, and the descriptor is
// listed in the game's one TutorialsConfig (TutorialsConfig.h):
//
//     {"Tutorials":[{"Reference":"<guid>","Name":"BoxTutorial","IsBackground":false,
//                    "Config":{"__type":"BoxTutorialConfig","Triggers":[{"Trigger":"<TriggerId>",
//                              "Requirements":[]}],"Hint":"tutorial_box"}}]}
//
// The level scene installs TutorialInstaller (the manager, the tracker) and
// TutorialsInstaller with the config (TutorialsConfig::FromAsset); the application runs
// TutorialInstaller::RegisterTypes before the profile loads and TutorialInstaller::BindCheats
// in its own container (admin builds only). The manager creates a script for each tutorial not completed;
// a trigger whose requirements pass calls Trigger(), which runs the script in the
// background or through the action queue under "Tutorial" when CanRun agrees. A subclass
// may call Trigger() from its own event handlers too.
//
// Each step's key is stored in the profile before its body runs (a passive step's never);
// a run interrupted by a crash, a restart or a scene change starts again at the stored step
// and runs it again. A stored key that no step has completes the tutorial without running
// anything. The script keeps itself alive while it runs; a step method named by StepOf may
// therefore use `this` freely. A step ends early when its token is cancelled (the script
// disposed, ForceComplete, the action queue's state change).

#include <memory>
#include <string>

#include "Core/Events/TypeNames.h"
#include "Game/Tutorial/TutorialCastException.h"
#include "Game/Tutorial/TutorialScriptBase.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Tutorial {

template <class T>
class TutorialScript : public TutorialScriptBase {
    static_assert(std::is_base_of_v<TutorialScriptConfig, T>,
                  "a script's config derives from TutorialScriptConfig");

public:
    using TutorialStepData = Game::Tutorial::TutorialStepData;
    using ConfigType = T;

    const std::shared_ptr<T>& Config() const { return _config; }

protected:
    void StoreConfig(const std::shared_ptr<TutorialScriptConfig>& config) override {
        auto typed = std::dynamic_pointer_cast<T>(config);
        if (!typed) {
            throw TutorialCastException("[Tutorial] The config of class '" +
                                        (config ? Core::Events::SimpleTypeName(typeid(*config)) : "null") +
                                        "' is not a " + Core::Events::SimpleTypeName(typeid(T)));
        }
        _config = std::move(typed);
    }

    // A step body from a member coroutine of the script. The run holds the script, so the
    // raw object pointer stays valid while the step is awaited.
    template <class S>
    TutorialStepData::StepMethod StepOf(
        Engine::Tasks::Task<> (S::*method)(Engine::Tasks::CancellationToken)) {
        S* self = static_cast<S*>(this);
        return [self, method](Engine::Tasks::CancellationToken token) {
            return (self->*method)(std::move(token));
        };
    }

private:
    std::shared_ptr<T> _config;
};

}  // namespace Game::Tutorial
