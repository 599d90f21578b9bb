/*
 * Turns tutorials JSON into a config that tolerates bad entries but not a bad document. FromAsset
 * hands the asset's text to FromJson, whose deserialization reaches ReadJson through Describe.
 * There each array element is read inside its own try block, while errors raised outside that
 * block travel up to the caller.
 */
#include "Game/Tutorial/TutorialsConfig.h"

#include <fmt/format.h>

#include "Core/Json/Json.h"
#include "Core/Json/JsonDescribe.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Log/Log.h"

namespace Game::Tutorial {

void TutorialsConfig::DescriptorList::WriteJson(Core::Json::JsonWriter& writer,
                                                const Descriptors& list) const {
    Core::Json::detail::WriteValue(writer, list);
}

void TutorialsConfig::DescriptorList::ReadJson(const Core::Json::JsonReader& reader,
                                               Descriptors& list) const {
    // A null leaves the caller's list as it was, whereas an empty array replaces it with an empty
    // one.
    if (reader.IsNull()) return;
    if (!reader.IsArray()) Core::Json::detail::FailNotAnArray(reader);
    Descriptors fresh;
    for (std::size_t i = 0; i < reader.Size(); ++i) {
        const Core::Json::JsonReader element = reader.Element(i);
        // Looked up before the descriptor is read, because the catch below needs a name even when
        // no descriptor came of it; "?" stays when Name is absent or no string.
        std::string name = "?";
        Core::Json::JsonReader member(element);
        if (element.IsObject() && element.FindMember("Name", member) && member.IsString())
            name = std::string(member.StringValue());
        try {
            std::shared_ptr<TutorialScriptDescriptor> descriptor;
            Core::Json::detail::ReadValue(element, descriptor);
            if (descriptor) fresh.push_back(std::move(descriptor));
        } catch (const std::exception& error) {
            Engine::Log::Error(
                fmt::format("[TutorialManager] Tutorial '{}' is skipped: {}", name, error.what()));
        }
    }
    list = std::move(fresh);
}

std::shared_ptr<TutorialsConfig> TutorialsConfig::FromJson(std::string_view text) {
    return std::make_shared<TutorialsConfig>(Core::Json::Json::Deserialize<TutorialsConfig>(text));
}

std::shared_ptr<TutorialsConfig> TutorialsConfig::FromAsset(std::string_view address) {
    return Engine::Assets::ReadSettings(address, "[TutorialManager]", false,
                                        std::make_shared<TutorialsConfig>(),
                                        [](const std::string& text) { return FromJson(text); });
}

}  // namespace Game::Tutorial
