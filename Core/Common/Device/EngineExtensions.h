#pragma once

#include <string_view>

#include "Core/Json/Json.h"
#include "Engine/Device/Clipboard.h"

namespace Core::Common {

// Developer-cheat helpers: an object's JSON on the system clipboard.
class EngineExtensions {
public:
    EngineExtensions() = delete;

    // The JSON of `target` (the facade's shared settings, no extra converters).
    template <class T>
    static void SerializeToClipboard(const T& target,
                                     Core::Json::Formatting formatting = Core::Json::Formatting::Indented) {
        Engine::Device::Clipboard::SetText(Core::Json::Json::Serialize(target, formatting));
    }

    // The same for a one-member object: {"<key>": target}.
    template <class T>
    static void SerializeToClipboard(const T& target, std::string_view key,
                                     Core::Json::Formatting formatting = Core::Json::Formatting::Indented) {
        Keyed<T> keyed{key, &target};
        Engine::Device::Clipboard::SetText(Core::Json::Json::Serialize(keyed, formatting));
    }

    // Marks an object as changed for the authoring tool; nothing in the game.
    template <class T>
    static void SetEditorObjectDirty(const T&) {}

private:
    template <class T>
    struct Keyed {
        std::string_view key;
        const T* value;

        template <class V>
        void Describe(V& v) {
            if constexpr (V::IsWriting) v(key, *value);
        }
    };
};

}  // namespace Core::Common
