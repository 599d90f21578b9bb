#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Common/AssetReferences/AssetReferenceHolder.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Game/Tutorial/TutorialScriptConfig.h"
#include "Game/Tutorial/TutorialScriptReference.h"

namespace Game::Tutorial {

// One listed tutorial: its identity (Reference, the GUID its profile entries are kept
// under), its name (logs and cheat labels), its config of any registered config class, and
// whether it runs in the background (at once) rather than through the action queue.
//
//     {"Reference":"<guid>","Name":"TutorialLevel1","IsBackground":false,
//      "Config":{"__type":"TutorialLevel1Config","Triggers":[{"Trigger":"...","Requirements":[]}]}}
//
// A config whose "__type" is not registered reads as null; the manager logs such a
// descriptor with its name and skips it.
class TutorialScriptDescriptor : public Core::Common::AssetReferenceHolder<TutorialScriptReference> {
public:
    TutorialScriptDescriptor() = default;
    TutorialScriptDescriptor(TutorialScriptReference reference, std::string name,
                             std::shared_ptr<TutorialScriptConfig> config, bool isBackground = false)
        : _name(std::move(name)), _config(std::move(config)), _isBackground(isBackground) {
        _reference = std::move(reference);
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<TutorialScriptConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<TutorialScriptConfig> config) { _config = std::move(config); }
    bool IsBackground() const { return _isBackground; }
    void SetIsBackground(bool value) { _isBackground = value; }

    template <class V>
    void Describe(V& v) {
        v("Reference", _reference);
        v("Name", _name);
        v("IsBackground", _isBackground);
        v("Config", _config, Core::Json::Polymorph);
    }

private:
    std::string _name;
    std::shared_ptr<TutorialScriptConfig> _config;
    bool _isBackground = false;
};

}  // namespace Game::Tutorial
