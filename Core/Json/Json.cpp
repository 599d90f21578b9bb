/*
 * Turns text into a tree and hands its root to a typed read, with parser errors translated into
 * JsonException. Blank text never reaches the parser.
 */
#include "Core/Json/Json.h"

#include <nlohmann/json.hpp>

#include "Core/Json/JsonDocument.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Json {

namespace {

// Blank in the JSON sense: only the four whitespace characters of its grammar.
bool IsBlank(std::string_view text) {
    return Engine::Text::IsBlank(text, " \t\n\r");
}

}  // namespace

const JsonSettings& Json::SETTINGS() {
    static const JsonSettings settings;
    return settings;
}

nlohmann::ordered_json Json::Deserialize(std::string_view text) {
    // Starts as null, which is what blank text returns.
    nlohmann::ordered_json tree;
    if (!IsBlank(text)) JsonDocument::Parse(text, SETTINGS().MaxDepth, tree);
    return tree;
}

namespace detail {

void ReadText(std::string_view text, const JsonSettings& settings, RootReader reader) {
    if (IsBlank(text)) return;
    nlohmann::ordered_json tree;
    JsonDocument::Parse(text, settings.MaxDepth, tree);
    // A null document skips the read, so the target keeps its values.
    if (tree.is_null()) return;
    // The tree is a local that must outlive the reader, so the read finishes inside this call.
    const JsonReader root = JsonReader::OverDisposableTree(tree, settings, text);
    try {
        reader.read(reader.context, root);
    } catch (...) {
        RethrowTranslated();
    }
}

void RethrowTranslated() {
    try {
        // Rethrows the exception being handled, so this may only be called from within a catch
        // block; elsewhere it would terminate the program.
        throw;
    } catch (const JsonException&) {
        throw;
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonException(error.what(), std::current_exception());
    }
}

}  // namespace detail

}  // namespace Core::Json
