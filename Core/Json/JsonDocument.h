#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Core::Json {

// Turns outside text into a tree, safely: nesting deeper than maxDepth is refused while
// parsing (nlohmann's copy and dump recurse without limit), text that is not valid UTF-8
// is refused, objects are built in time linear in their size, and a member that appears
// twice keeps its first place and its last value. Failures are JsonException with line
// and position.
class JsonDocument {
public:
    static void Parse(std::string_view text, int maxDepth, nlohmann::ordered_json& out);
    // Refuses a tree built elsewhere that is nested deeper than maxDepth (no recursion).
    static void CheckDepth(const nlohmann::ordered_json& tree, int maxDepth);
    // Line (from 1) and position (characters up to and including the byte at `offset`).
    static void LineAt(std::string_view text, std::size_t offset, int& line, int& position);
};

}  // namespace Core::Json
