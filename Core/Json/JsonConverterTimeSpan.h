/*
 * Converts a duration to time-span text and back, with a signed 64-bit count of 100 ns ticks as
 * the step between. For example, "1.02:03:04.5" is 93784.5 seconds, or 937845000000 ticks.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <stdexcept>

#include "Core/Json/JsonConverter.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonText.h"

namespace Core::Json {

// A duration in the fixed time-span form "[-][d.]hh:mm:ss[.fffffff]" (1.02:03:04.5000000);
// reading takes "[-]d" or "[-][d.]hh:mm[:ss[.f...]]". Precision is 100 ns.
template <class Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>
class JsonConverterTimeSpan : public JsonConverter<Duration> {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

public:
    void Serialize(const Duration& value, JsonWriter& writer) const override {
        std::int64_t ticks = 0;
        if (!JsonText::TryToTicks(value, ticks)) {
            throw JsonException("The date or time span is beyond the range of 100 ns ticks in 64 bits.",
                                writer.Path(), 0, 0);
        }
        writer.String(JsonText::FormatTimeSpan(ticks));
    }
    Duration Deserialize(std::string_view text) const override {
        std::int64_t ticks = 0;
        Duration value{};
        if (!JsonText::TryParseTimeSpan(text, ticks)) throw std::invalid_argument("not a time span");
        // Text can be a valid time span and still not fit Duration, so the two failures carry
        // different exception types: invalid_argument for the text and out_of_range for the
        // target. On the writing side a value beyond the ticks throws JsonException with the path.
        if (!JsonText::TryFromTicks(ticks, value))
            throw std::out_of_range("the time span does not fit the duration");
        return value;
    }
};

}  // namespace Core::Json
