#pragma once

#include <atomic>
#include <string_view>

namespace Core::Common {

// Flags of this build. Admin builds switch on developer features (cheat providers, verbose
// logs, the developer console, development servers and stores); every other build is a
// player's build.
class Constants {
public:
    // Configured with GAME_ADMIN (the "admin" preset), read in Constants.cpp alone.
    static bool Admin();
    static constexpr bool Release() { return true; }
    static constexpr bool Analytics() { return true; }
    // True only inside the engine's editor; there is none on this build.
    static constexpr bool Editor() { return false; }

    // Settable, false at start; nothing in the game sets it. Switches on indented JSON
    // files, the in-game debug console and development server environments.
    static bool Debug() { return _debug.load(std::memory_order_relaxed); }
    static void SetDebug(bool value) { _debug.store(value, std::memory_order_relaxed); }

    // Shows localization keys instead of texts (toggled by the localization cheat).
    static bool DebugLocales() { return _debugLocales.load(std::memory_order_relaxed); }
    static void SetDebugLocales(bool value) { _debugLocales.store(value, std::memory_order_relaxed); }

    // Name of the diagnostics tag that carries BuildType().
    static constexpr const char* BuildTypeTag = "Game.BuildType";

    // "Debug" when the debug flag is on (also in an admin build), else "Admin" in an admin
    // build, else "Production".
    static constexpr std::string_view BuildTypeOf(bool debug, bool admin) {
        if (debug) return "Debug";
        if (admin) return "Admin";
        return "Production";
    }
    static std::string_view BuildType() { return BuildTypeOf(Debug(), Admin()); }

private:
    static inline std::atomic<bool> _debug{false};
    static inline std::atomic<bool> _debugLocales{false};
};

}  // namespace Core::Common
