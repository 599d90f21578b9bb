/*
 * The non-template part of JsonPolymorph: tree checks go to JsonDocument, type names come from the
 * reader.
 */
#include "Core/Json/JsonPolymorph.h"

#include <nlohmann/json.hpp>

#include "Core/Json/JsonDocument.h"

namespace Core::Json::detail {

void ParseTree(std::string_view text, int maxDepth, nlohmann::ordered_json& out) {
    JsonDocument::Parse(text, maxDepth, out);
}

void CheckTreeDepth(const nlohmann::ordered_json& tree, int maxDepth) {
    JsonDocument::CheckDepth(tree, maxDepth);
}

std::string_view TypeNameOf(const JsonReader& object) {
    JsonReader member;
    // A "$type" that is not a string counts as absent, so Deserialize gives null for it.
    if (!object.FindMember(TypeNameKey, member) || !member.IsString()) return {};
    return member.StringValue();
}

}  // namespace Core::Json::detail
