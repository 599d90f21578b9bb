#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Device {

// Opens a link in the user's browser or mail program. Only http, https and mailto links
// are opened: a link from a config or a server cannot start other handlers, and one
// that begins with "-" cannot pass for an option. The default handler runs xdg-open
// with the link as its one argument (fork and exec, never a shell) in a process of its
// own, detached so that the game neither waits for it nor leaves a zombie behind.
class UrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    // Whether the link was handed on. Refused links and a missing opener log a warning.
    static bool Open(std::string_view url);

    // http, https or mailto, with something after the scheme, no blanks or control
    // characters, at most 8192 characters.
    static bool IsOpenable(std::string_view url);

    // Replaces the default handler (tests, the SDL layer); empty restores it.
    static void SetHandler(Handler handler);

    // The default handler's work with a given program (absolute, or looked up in PATH):
    // true once the program has started, false when it could not be found or executed.
    static bool Launch(const std::string& program, const std::string& url);
};

}  // namespace Engine::Device
