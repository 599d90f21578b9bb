#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <stdexcept>

#include "Core/Json/JsonConverter.h"
#include "Core/Json/JsonText.h"

namespace Core::Json {

// A duration in the fixed time-span form "[-][d.]hh:mm:ss[.fffffff]" (1.02:03:04.5000000);
// reading takes "[-]d" or "[-][d.]hh:mm[:ss[.f...]]". Precision is 100 ns.
template <class Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>
class JsonConverterTimeSpan : public JsonConverter<Duration> {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

public:
    void Serialize(const Duration& value, JsonWriter& writer) const override {
        writer.String(JsonText::FormatTimeSpan(std::chrono::floor<Ticks>(value).count()));
    }
    Duration Deserialize(std::string_view text) const override {
        std::int64_t ticks = 0;
        if (!JsonText::TryParseTimeSpan(text, ticks)) throw std::invalid_argument("not a time span");
        return std::chrono::floor<Duration>(Ticks(ticks));
    }
};

}  // namespace Core::Json
