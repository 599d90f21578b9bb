/*
 * Draws new analytics identities and converts them to and from JSON; text that cannot be read
 * gives no identity, and QANService then starts with a fresh one.
 */
#include "Core/Analytics/QANObject.h"

#include <cmath>
#include <limits>

#include "Core/Json/Json.h"
#include "Engine/Random/Random.h"

namespace Core::Analytics {

QANObject QANObject::Fresh() {
    QANObject identity;
    identity.GlobalSeed = RandomSeed();
    return identity;
}

std::int32_t QANObject::RandomSeed() {
    // A draw of exactly 1 saturates to the largest value.
    const double scaled = std::floor(static_cast<double>(Engine::Random::Value()) * 2147483648.0);
    // A draw of 0.5 gives 1073741824. A draw of 1 gives 2147483648, one above the int32 maximum,
    // and casting that would be undefined.
    if (scaled >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (scaled <= 0.0) return 0;
    return static_cast<std::int32_t>(scaled);
}

std::string QANObject::ToJson() const {
    return Core::Json::Json::Serialize(*this);
}

std::optional<QANObject> QANObject::FromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        return Core::Json::Json::Deserialize<QANObject>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Core::Analytics
