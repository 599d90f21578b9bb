#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/InvariantText.h"
#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterDictionary.h"

namespace Core::Interface::Profile {

// Free key-value record for small settings ("haptic", "hard_soft_update_last_version").
// Every value is kept as text: numbers as invariant decimal text, booleans as 1 and 0.
// A stored text that does not parse gives the getter's default, silently.
//
//     "StorageProfile": {"__type": "StorageProfile", "Storage": {"haptic": "1"}}
class StorageProfile final : public ProfileRecord {
public:
    using Entries = Core::Common::OrderedDictionary<std::string, std::string>;

    template <class V>
    void Describe(V& v) {
        v("Storage", _storage, Core::Json::JsonConverterDictionary());
    }

    // An empty key throws Core::Common::ArgumentException "Key is null!" (parameter "key").
    void Set(std::string_view key, std::string_view value) {
        CheckKey(key);
        const std::string name(key);
        std::string stored;
        if (_storage.TryGetValue(name, stored) && stored == value) return;
        _storage.Set(name, std::string(value));
        SetDirty();
    }
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    void Set(std::string_view key, const std::string& value) { Set(key, std::string_view(value)); }
    void Set(std::string_view key, int value) {
        Set(key, Core::Common::FormatInvariant(std::int64_t{value}));
    }
    void Set(std::string_view key, std::int64_t value) { Set(key, Core::Common::FormatInvariant(value)); }
    void Set(std::string_view key, float value) { Set(key, Core::Common::FormatInvariant(value)); }
    void Set(std::string_view key, bool value) { Set(key, value ? 1 : 0); }

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        CheckKey(key);
        std::string stored;
        if (_storage.TryGetValue(std::string(key), stored)) return stored;
        return std::string(defaultValue);
    }

    // Integers in invariant form: white space around, an optional sign; anything else,
    // an empty text, a missing key or a value out of range gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const {
        return ParseInteger<int>(GetString(key), defaultValue);
    }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const {
        return ParseInteger<std::int64_t>(GetString(key), defaultValue);
    }
    // Floats with sign, decimal point, exponent and thousands separators; "NaN",
    // "Infinity" and "-Infinity" as the invariant text writes them.
    float GetFloat(std::string_view key, float defaultValue = 0.f) const {
        return ParseFloat(GetString(key), defaultValue);
    }
    // "1" is true, every other integer but -1 false; "-1" or a text that is no integer
    // gives the default.
    bool GetBool(std::string_view key, bool defaultValue = false) const {
        if (GetInt(key, -1) == -1) return defaultValue;
        return GetInt(key, 0) == 1;
    }

    bool HasKey(std::string_view key) const { return _storage.ContainsKey(std::string(key)); }

    void DeleteKey(std::string_view key) {
        if (_storage.Remove(std::string(key))) SetDirty();
    }

    const Entries& Storage() const { return _storage; }

private:
    static void CheckKey(std::string_view key) {
        if (key.empty()) throw Core::Common::ArgumentException("Key is null!", "key");
    }

    static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
        return text;
    }

    template <class T>
    static T ParseInteger(std::string_view text, T defaultValue) {
        text = Trim(text);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        if (text.empty() || text.front() == '+') return defaultValue;
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return defaultValue;
        return value;
    }

    static float ParseFloat(std::string_view input, float defaultValue) {
        std::string_view text = Trim(input);
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        std::string digits;
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        // Group separators are allowed between the digits of the integer part only.
        bool integerPart = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ',' && integerPart && !digits.empty()) continue;
            if (c == '.' || c == 'e' || c == 'E') integerPart = false;
            const bool allowed =
                (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' ||
                ((c == '+' || c == '-') && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E'));
            if (!allowed) return defaultValue;
            digits.push_back(c);
        }
        if (digits.empty()) return defaultValue;
        float value = 0.f;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (end != digits.data() + digits.size()) return defaultValue;
        if (error == std::errc::result_out_of_range) {
            // Too large becomes infinity and too small zero, as the invariant parse does.
            const double wide = std::strtod(digits.c_str(), nullptr);
            value = std::fabs(wide) >= 1.0 ? std::numeric_limits<float>::infinity() : 0.f;
        } else if (error != std::errc()) {
            return defaultValue;
        }
        return negative ? -value : value;
    }

    Entries _storage;
};

}  // namespace Core::Interface::Profile
