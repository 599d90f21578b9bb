/*
 * Sends one analytics event describing the machine when the start-up signal arrives. Injection
 * supplies the analytics service, the handler table routes the signal to OnStartup, and that logs
 * what Describe gathers from the display, system and renderer queries. The helpers for screen size
 * and language name are pure functions that fall back to 0 or "Unknown".
 */
#include "Game/App/Trackers/EnvironmentTracker.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "Core/Analytics/QAN.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Display.h"
#include "Engine/Device/SystemInfo.h"
#include "Engine/Render/RendererInfo.h"

namespace Game::App::Trackers {

void EnvironmentTracker::DeclareHandlers(::Core::Events::HandlerTable<EnvironmentTracker>& t) {
    t.On(::Core::Events::ApplicationEventSignal::STARTUP, &EnvironmentTracker::OnStartup, 0);
}

void EnvironmentTracker::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.Get<::Core::Analytics::QAN>();
}

void EnvironmentTracker::OnStartup() {
    // Without analytics the device is not queried at all.
    if (_analytics) _analytics->LogEvent(EVENT, Describe());
}

::Core::Common::Properties EnvironmentTracker::Describe() {
    using Engine::Device::Display;
    using Engine::Device::SystemInfo;
    // Size and density are read once, so "resolution" and "screen_size" describe the same reading.
    const int width = Display::ScreenWidth();
    const int height = Display::ScreenHeight();
    const float dpi = Display::Dpi();
    ::Core::Common::Properties properties;
    properties.Add("os", SystemInfo::OperatingSystem());
    properties.Add("model", SystemInfo::Model());
    properties.Add("name", SystemInfo::DeviceName());
    properties.Add("lang", LanguageName(SystemInfo::Language()));
    properties.Add("cpu", SystemInfo::CpuName());
    properties.Add("system_memory", SystemInfo::MemoryMegabytes());
    // The desktop reports no graphics memory or shader level.
    properties.Add("graphics_memory", 0);
    properties.Add("texture_size", Engine::Render::RendererInfo::MaxTextureSize());
    // The refresh rate is rounded, not cut: 1920 by 1080 at 59.94 gives "1920 x 1080 @ 60Hz".
    properties.Add("resolution", fmt::format("{} x {} @ {}Hz", width, height,
                                             static_cast<int>(std::lround(Display::RefreshRate()))));
    properties.Add("screen_size", ScreenSize(width, height, dpi));
    properties.Add("screen_dpi", dpi);
    properties.Add("shader_level", 0);
    return properties;
}

// Pixel diagonal divided by pixels per inch: 1920 by 1080 at 96 dpi is about 2203 / 96, or 22.9.
// The density test is written as a negation so that NaN fails it too.
float EnvironmentTracker::ScreenSize(int width, int height, float dpi) {
    // A negative or missing density reads like none: no diagonal is better than a wrong one.
    if (!(dpi > 0.f)) return 0.f;
    // Converted before squaring, since an int product would overflow from 46341 pixels a side.
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float size = std::sqrt(w * w + h * h) / dpi;
    // A tiny positive density can push the division to infinity; that is reported as 0 as well.
    return std::isfinite(size) ? size : 0.f;
}

// The match is exact and case-sensitive, so "en-US" or "EN" gives "Unknown"; the caller must pass
// the bare lower-case code.
std::string EnvironmentTracker::LanguageName(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"ar", "Arabic"},    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},     {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},
        {"fr", "French"},    {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"},
        {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},     {"nl", "Dutch"},
        {"no", "Norwegian"}, {"nb", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    for (const auto& [key, name] : names)
        if (key == code) return std::string(name);
    return "Unknown";
}

}  // namespace Game::App::Trackers
