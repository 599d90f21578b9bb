/*
 * Converts an animation curve to and from one line of text. Serialize joins the keys, and
 * Deserialize cuts the text at "|", trims each piece and parses its components, throwing on a
 * malformed key.
 */
#include "Core/Lerp/JsonConverterAnimationCurve.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Json/JsonText.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Lerp {

using Core::Json::JsonText;

namespace {

// Returns a view into the given text, so that text must outlive the result. Text of nothing but
// whitespace gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void JsonConverterAnimationCurve::Serialize(const Engine::Animation::AnimationCurve& value,
                                            Core::Json::JsonWriter& writer) const {
    std::string text;
    for (const auto& key : value.Keys()) {
        // The text is empty just before the first key, so separators fall between keys. A curve
        // without keys writes an empty string, which Deserialize reads back as such.
        if (!text.empty()) text += " | ";
        text += JsonText::FormatComponent(key.time) + ";" + JsonText::FormatComponent(key.value) + ";" +
                JsonText::FormatComponent(key.inTangent) + ";" + JsonText::FormatComponent(key.outTangent);
    }
    writer.String(text);
}

Engine::Animation::AnimationCurve JsonConverterAnimationCurve::Deserialize(std::string_view text) const {
    std::vector<Engine::Animation::Keyframe> keys;
    if (Trim(text).empty()) return Engine::Animation::AnimationCurve(keys);
    std::size_t start = 0;
    // start may equal the size: the piece after a trailing "|" is then still examined instead of
    // being dropped. For "0;0 | 1;1" the first "|" is at 4, so the second piece starts at 5.
    while (start <= text.size()) {
        const auto end = text.find('|', start);
        const auto part =
            Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        const auto components = JsonText::SplitComponents(part, 2);
        if (components.size() != 2 && components.size() != 4)
            throw std::invalid_argument("a curve key has a time, a value and optionally two tangents");
        Engine::Animation::Keyframe key(JsonText::ParseFloatComponent(components[0]),
                                        JsonText::ParseFloatComponent(components[1]));
        // Tangents are not held to this check, because an infinite one is legal.
        if (!std::isfinite(key.time) || !std::isfinite(key.value))
            throw std::invalid_argument("a curve key's time and value are finite");
        if (components.size() == 4) {
            key.inTangent = JsonText::ParseFloatComponent(components[2]);
            key.outTangent = JsonText::ParseFloatComponent(components[3]);
        }
        keys.push_back(key);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Keys are handed over in text order, without sorting here.
    return Engine::Animation::AnimationCurve(keys);
}

}  // namespace Core::Lerp
