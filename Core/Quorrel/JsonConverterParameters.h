#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Core::Json {
class JsonReader;
class JsonWriter;
}  // namespace Core::Json

namespace Core::Quorrel {

// The manifest's "parameters": a JSON object of keys to any JSON values, kept as the tree
// in document order. Written member by member through the writer (so it follows the
// document's formatting); read as a copy of the object. A value that is not an object
// fails the read; null leaves the member as it is.
class JsonConverterParameters {
public:
    void WriteJson(Core::Json::JsonWriter& writer,
                   const std::shared_ptr<nlohmann::ordered_json>& member) const;
    void ReadJson(const Core::Json::JsonReader& reader,
                  std::shared_ptr<nlohmann::ordered_json>& member) const;

    // Writes any tree (refused past the writer's depth limit).
    static void WriteTree(Core::Json::JsonWriter& writer, const nlohmann::ordered_json& tree);
};

}  // namespace Core::Quorrel
