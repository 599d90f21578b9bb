/*
 * Moves a free-form JSON object between a shared ordered tree and the JSON writer or reader. A
 * null pointer is written as JSON null; any other tree passes a depth check before the recursive
 * walk. Reading accepts an object, which is copied into a new tree.
 */
#include "Core/Quorrel/JsonConverterParameters.h"

#include <nlohmann/json.hpp>

#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Quorrel {

namespace {

// Recurses once per nesting level and has no limit of its own, so it relies on WriteTree checking
// the depth first. Keys come out in the tree's stored order.
void WriteNode(Core::Json::JsonWriter& writer, const nlohmann::ordered_json& node) {
    switch (node.type()) {
        case nlohmann::json::value_t::object:
            writer.StartObject();
            for (const auto& [key, value] : node.items()) {
                writer.PropertyName(key);
                WriteNode(writer, value);
            }
            writer.EndObject();
            return;
        case nlohmann::json::value_t::array:
            writer.StartArray();
            for (const auto& element : node) WriteNode(writer, element);
            writer.EndArray();
            return;
        case nlohmann::json::value_t::string:
            writer.String(node.get_ref<const std::string&>());
            return;
        case nlohmann::json::value_t::boolean:
            writer.Boolean(node.get<bool>());
            return;
        case nlohmann::json::value_t::number_integer:
            writer.Integer(node.get<std::int64_t>());
            return;
        // Kept apart from signed integers because a value such as 9223372036854775808 fits uint64
        // but not int64.
        case nlohmann::json::value_t::number_unsigned:
            writer.Unsigned(node.get<std::uint64_t>());
            return;
        case nlohmann::json::value_t::number_float:
            writer.Double(node.get<double>());
            return;
        // Takes null and also the library's binary and discarded kinds, which have no JSON form.
        default:
            writer.Null();
            return;
    }
}

}  // namespace

// The tree may use only the depth the writer has left: with a MaxDepth of 64 and the writer at 4,
// the limit passed is 60.
void JsonConverterParameters::WriteTree(Core::Json::JsonWriter& writer, const nlohmann::ordered_json& tree) {
    // Trees built by hand were never depth-checked, and the writer recurses; the text must
    // also stay readable as a whole.
    Core::Json::JsonDocument::CheckDepth(tree, writer.Settings().MaxDepth - writer.Depth());
    WriteNode(writer, tree);
}

void JsonConverterParameters::WriteJson(Core::Json::JsonWriter& writer,
                                        const std::shared_ptr<nlohmann::ordered_json>& member) const {
    if (!member) {
        writer.Null();
        return;
    }
    WriteTree(writer, *member);
}

void JsonConverterParameters::ReadJson(const Core::Json::JsonReader& reader,
                                       std::shared_ptr<nlohmann::ordered_json>& member) const {
    // JSON null leaves the member as it was instead of clearing it.
    if (reader.IsNull()) return;
    if (!reader.IsObject()) reader.FailConversion("OrderedDictionary");
    // The document was depth-checked when it was parsed, so the copy is bounded.
    member = std::make_shared<nlohmann::ordered_json>(reader.Node());
}

}  // namespace Core::Quorrel
