/*
 * Reads stored keyframe arrays from JSON text for both public readers through one template. The
 * text is first parsed as a plain tree to check that it is an array, then again into typed
 * keyframes whose times are checked. Each refusal becomes a reason that is logged with the asset
 * name, and the caller gets nullopt instead of an exception.
 */
#include "Game/CoreKernel/AnimationsGraph/Spline/SplineKeyframes.h"

#include <exception>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Engine/Log/Log.h"

namespace Game::CoreKernel::AnimationsGraph::Spline {

namespace {

// These overloads let Read take the time from either keyframe type, one with a public field and
// one with an accessor.
float TimeOf(const CatmullRomSplinePoint& point) {
    return point.Time;
}
float TimeOf(const CatmullRomSplineQPoint& point) {
    return point.Time();
}

template <class P>
std::optional<std::vector<P>> Read(std::string_view text, std::string_view asset) {
    std::string reason;
    try {
        nlohmann::ordered_json tree = Core::Json::Json::Deserialize(text);
        if (!tree.is_array()) {
            reason = "not an array of keyframes";
        } else {
            auto keyframes = Core::Json::Json::Deserialize<std::vector<P>>(text);
            // The segment lookup is a binary search over the times.
            for (std::size_t k = 1; k < keyframes.size() && reason.empty(); ++k) {
                // Equal times pass. Times 0, 1, 0.5 stop at k = 2, since 0.5 is below 1, and the
                // set reason ends the loop.
                if (TimeOf(keyframes[k]) < TimeOf(keyframes[k - 1])) {
                    reason =
                        fmt::format("the time of keyframe {} is before the one of keyframe {}", k, k - 1);
                }
            }
            // An empty array skips the loop and returns an empty vector, which differs from
            // nullopt.
            if (reason.empty()) return keyframes;
        }
    } catch (const std::exception& error) {
        reason = error.what();
    }
    Engine::Log::Warning(fmt::format("[AnimationsGraph] Keyframes of '{}' refused: {}", asset, reason));
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<CatmullRomSplinePoint>> ReadPositionKeyframes(std::string_view text,
                                                                        std::string_view asset) {
    return Read<CatmullRomSplinePoint>(text, asset);
}

std::optional<std::vector<CatmullRomSplineQPoint>> ReadRotationKeyframes(std::string_view text,
                                                                         std::string_view asset) {
    return Read<CatmullRomSplineQPoint>(text, asset);
}

}  // namespace Game::CoreKernel::AnimationsGraph::Spline
