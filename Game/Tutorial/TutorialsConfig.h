#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/Tutorial/TutorialScriptDescriptor.h"

namespace Core::Json {
class JsonReader;
class JsonWriter;
}  // namespace Core::Json

namespace Game::Tutorial {

// The tutorials settings asset: every tutorial of the game, in registration order.
//     {"Tutorials":[{"Reference":"<guid>","Name":"TutorialLevel1","IsBackground":false,
//                    "Config":{"__type":"TutorialLevel1Config","Triggers":[...]}}, ...]}
class TutorialsConfig {
public:
    using Descriptors = std::vector<std::shared_ptr<TutorialScriptDescriptor>>;

    TutorialsConfig() = default;
    explicit TutorialsConfig(Descriptors tutorials) : _tutorials(std::move(tutorials)) {}

    const Descriptors& Tutorials() const { return _tutorials; }
    void SetTutorials(Descriptors tutorials) { _tutorials = std::move(tutorials); }

    // Reads each tutorial on its own: one that does not read (a config class that is not
    // registered, a malformed entry) is logged with its name and left out, the others stay.
    class DescriptorList {
    public:
        void WriteJson(Core::Json::JsonWriter& writer, const Descriptors& list) const;
        void ReadJson(const Core::Json::JsonReader& reader, Descriptors& list) const;
    };

    template <class V>
    void Describe(V& v) {
        v("Tutorials", _tutorials, DescriptorList());
    }

    // The config of a JSON text; a malformed document throws the JSON layer's error. The
    // config classes that it names must be registered first.
    static std::shared_ptr<TutorialsConfig> FromJson(std::string_view text);
    // The config of a config asset of the catalog; an empty config (logged) when it is
    // missing or does not read.
    static std::shared_ptr<TutorialsConfig> FromAsset(std::string_view address);

private:
    Descriptors _tutorials;
};

}  // namespace Game::Tutorial
