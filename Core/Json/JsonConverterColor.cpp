/*
 * Turns a colour into hexadecimal text and back for the JSON string converter. Writing scales each
 * channel to a byte and drops alpha; reading checks the length and the digits before it converts
 * anything. Text that fails gives a default colour instead of an exception, so the base class's
 * parse error is not raised for it.
 */
#include "Core/Json/JsonConverterColor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Core::Json {

namespace {

int Channel(float value) {
    const float scaled = std::nearbyint(value * 255.0f);
    // Clamping comes before the cast because converting an out-of-range float to int is undefined;
    // 1.2 scales to 306 and ends as 255.
    return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

bool Hex(std::string_view digits, unsigned& value) {
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return ec == std::errc() && end == digits.data() + digits.size();
}

}  // namespace

std::string JsonConverterColor::Format(const Engine::Scene::Color& value) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(value.r), Channel(value.g), Channel(value.b));
}

bool JsonConverterColor::TryParseHtml(std::string_view text, Engine::Scene::Color& value) {
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return false;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    const bool shortForm = text.size() <= 4;
    const std::size_t width = shortForm ? 1 : 2;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        unsigned byte = 0;
        if (!Hex(text.substr(i * width, width), byte)) return false;
        // Multiplying by 17 (0x11) repeats the digit: 8 becomes 136 (0x88) and F becomes 255.
        if (shortForm) byte = byte * 17;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    value = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void JsonConverterColor::Serialize(const Engine::Scene::Color& value, JsonWriter& writer) const {
    writer.String(Format(value));
}

Engine::Scene::Color JsonConverterColor::Deserialize(std::string_view text) const {
    Engine::Scene::Color color{};
    if (!TryParseHtml(text, color)) color = Engine::Scene::Color{};
    return color;
}

}  // namespace Core::Json
