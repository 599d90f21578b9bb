/*
 * Decides whether a link may be opened and hands it to the installed handler or, without one, to
 * xdg-open in a detached process. Open checks the link first, so handlers see only links that
 * passed IsOpenable; Launch itself makes no such check. The handler is shared between threads and
 * is reached under one mutex.
 */
#include "Engine/Device/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Device {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

UrlOpener::Handler& CustomHandler() {
    // A function-local static is built on first use, so a handler can be set even during static
    // initialization elsewhere.
    static UrlOpener::Handler handler;
    return handler;
}

// The program's path, resolved before fork: only async-signal-safe calls may run in the
// child of a threaded process, and a PATH search is not one.
std::string Resolve(const std::string& program) {
    // A name with a slash is taken as a path and never searched for.
    if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        // An empty PATH entry traditionally means the current directory; it is skipped, so no
        // program is picked up from there.
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.size() > 8192) return false;
    std::size_t schemeLength = 0;
    if (Engine::Text::StartsWithIgnoreCase(url, "https://")) {
        schemeLength = 8;
    } else if (Engine::Text::StartsWithIgnoreCase(url, "http://") ||
               Engine::Text::StartsWithIgnoreCase(url, "mailto:")) {
        schemeLength = 7;
    } else {
        return false;
    }
    if (url.size() == schemeLength) return false;
    for (char c : url) {
        // Without the cast, bytes above 0x7F would be negative where char is signed and would be
        // refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Engine::Log::Warning(fmt::format("[Device] Refused to open URL: {}", url));
        return false;
    }
    const std::string text(url);
    Handler handler;
    {
        std::lock_guard lock(Mutex());
        // The handler is copied and then called without the lock, so it may call SetHandler itself
        // without a deadlock.
        handler = CustomHandler();
    }
    if (handler) return handler(text);
    if (!Launch("xdg-open", text)) {
        Engine::Log::Warning(fmt::format("[Device] Could not open URL: {}", text));
        return false;
    }
    return true;
}

void UrlOpener::SetHandler(Handler handler) {
    std::lock_guard lock(Mutex());
    CustomHandler() = std::move(handler);
}

bool UrlOpener::Launch(const std::string& program, const std::string& url) {
    const std::string resolved = Resolve(program);
    if (resolved.empty()) return false;

    // The grandchild reports a failed exec through this pipe; a successful exec closes
    // it (close-on-exec), so the parent learns the outcome without waiting for the program.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // Built before the fork, since allocating memory in the child of a threaded process is not
    // allowed. The strings belong to resolved and url, which outlive the call.
    std::vector<char*> argv = {const_cast<char*>(resolved.c_str()), const_cast<char*>(url.c_str()), nullptr};

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        if (devNull >= 0) ::close(devNull);
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        // The middle process exits at once, which leaves the grandchild to be adopted and reaped
        // by the system. Its exit code tells the parent only whether the second fork worked.
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        ::setsid();
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ::execv(argv[0], argv.data());
        // Reached only when execv failed; errno is saved before another call can change it.
        const int error = errno;
        [[maybe_unused]] ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }

    ::close(report[1]);
    if (devNull >= 0) ::close(devNull);
    int status = 0;
    // The middle process ends right away, so this wait is short; it repeats when a signal
    // interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    do {
        // The parent's own write end is closed by now, or this read would never see the end of the
        // pipe. Zero bytes mean that exec closed the last write end; an error number means that
        // exec failed.
        n = ::read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    // Needed beside n: if the second fork failed, the pipe also ends with zero bytes although
    // nothing was started.
    const bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return forked && n == 0;
}

}  // namespace Engine::Device
