/*
 * Plain record for the saved history: From, Live and Till are unix seconds, Till is 0 while the
 * session is open, and Duration holds counted seconds, so it can be less than Till minus From.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Core::Analytics {

// One stretch of foreground time in the play-session history.
struct Session {
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSED = "closed";
    static constexpr const char* UNCLOSED = "unclosed";

    std::int32_t ID = 0;
    std::int64_t From = 0;
    std::int64_t Live = 0;
    std::int64_t Till = 0;
    std::int64_t Duration = 0;
    std::string Status = OPEN;

    template <class V>
    void Describe(V& v) {
        v("ID", ID);
        v("From", From);
        v("Live", Live);
        v("Till", Till);
        v("Duration", Duration);
        v("Status", Status);
    }
};

}  // namespace Core::Analytics
