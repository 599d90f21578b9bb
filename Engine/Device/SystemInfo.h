#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Device {

// Facts about the machine and the build, read from the system. Thread-safe.
class SystemInfo {
public:
    static constexpr const char* Platform = "Linux";

    // "Linux" on this build.
    static std::string PlatformName() { return Platform; }
    // Maker and product from the firmware tables ("LENOVO 20XW"), "Linux PC" when hidden.
    static std::string Model();
    // The host name.
    static std::string DeviceName();
    // "Linux {kernel release} ({distribution})", the part in brackets when known.
    static std::string OperatingSystem();

    // The user's locale from LC_ALL, LC_MESSAGES or LANG (first set wins), read at each
    // call: Locale in BCP 47 form ("pt-BR", "de"), Language the lowercase language code
    // ("pt"). The C and POSIX locales, and nothing set, read as "en-US" / "en".
    static std::string Locale();
    static std::string Language();
    // "pt_BR.UTF-8@euro" -> "pt-BR"; empty for C, POSIX and texts that are no locale.
    static std::string LocaleFromPosix(std::string_view posix);

    static int CpuCount();
    // The processor's model name, empty when unknown.
    static std::string CpuName();
    // Installed memory in MiB.
    static std::int64_t MemoryMegabytes();

    // From the compile definitions GAME_APP_VERSION and GAME_APP_VERSION_CODE; "1.0.0"
    // and 1 when the build sets none.
    static std::string AppVersion();
    static int AppVersionCode();
};

}  // namespace Engine::Device
