#pragma once

#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace Game::LevelEditor {

// A level's content: none, the parsed level document as read from the server (written back
// as the same value), or level JSON text (a play-test preview, a board stored for saving).
using LevelContent = std::variant<std::monostate, nlohmann::ordered_json, std::string>;

// The content's text form: the level JSON, or empty when there is none.
inline std::string ContentText(const LevelContent& content) {
    if (const auto* json = std::get_if<nlohmann::ordered_json>(&content)) {
        return json->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    return {};
}

inline bool HasContent(const LevelContent& content) {
    if (const auto* json = std::get_if<nlohmann::ordered_json>(&content)) return !json->is_null();
    return !std::holds_alternative<std::monostate>(content);
}

}  // namespace Game::LevelEditor
