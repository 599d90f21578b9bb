#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Core::Analytics {

// The analytics identity that prefixes every line: a seed drawn once per install, a seed
// and a counter per analytics session, and the number the next line carries.
struct QANObject {
    static constexpr const char* QAN_GLOBAL_SEED = "qan_g_seed";
    static constexpr const char* QAN_SESSION_SEED = "qan_s_seed";
    static constexpr const char* QAN_SESSION_ID = "qan_s_id";
    static constexpr const char* QAN_ACTION_ID = "qan_a_id";

    std::int32_t GlobalSeed = 0;
    std::int32_t SessionSeed = 0;
    std::int32_t SessionID = 0;
    std::int32_t ActionID = 1;

    // A new identity with a random global seed.
    static QANObject Fresh();
    // A uniform draw in 0 to 2147483647.
    static std::int32_t RandomSeed();
    // Compact JSON in field order.
    std::string ToJson() const;
    // None for an empty, broken or ill-typed text.
    static std::optional<QANObject> FromJson(std::string_view text);

    template <class V>
    void Describe(V& v) {
        v(QAN_GLOBAL_SEED, GlobalSeed);
        v(QAN_SESSION_SEED, SessionSeed);
        v(QAN_SESSION_ID, SessionID);
        v(QAN_ACTION_ID, ActionID);
    }
};

}  // namespace Core::Analytics
