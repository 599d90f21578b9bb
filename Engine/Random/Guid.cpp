/*
 * Makes random GUID text from 16 entropy bytes and checks the shape of given text.
 */
#include "Engine/Random/Guid.h"

#include <array>
#include <cstdint>

#include "Engine/Random/Entropy.h"

namespace Engine::Random {
namespace {

bool IsHyphenAt(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    FillEntropy(bytes);
    // Keeps the low four bits and sets the high ones: 0xAB becomes 0x4B. Byte 8 below keeps six
    // bits, so 0xFF becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Two digits per byte put these hyphens at text positions 8, 13, 18 and 23, where
        // IsHyphenAt expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(Hex[bytes[i] >> 4]);
        text.push_back(Hex[bytes[i] & 0x0F]);
    }
    return text;
}

// Version and variant digits are not checked.
bool IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenAt(i) ? text[i] != '-' : !IsHexDigit(text[i])) return false;
    }
    return true;
}

}  // namespace Engine::Random
