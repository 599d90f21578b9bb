/*
 * Fills a buffer with kernel randomness, looping over getrandom and turning to /dev/urandom for
 * the remaining bytes when that call fails.
 */
#include "Engine/Random/Entropy.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Engine::Random {
namespace {

bool FromDevice(std::span<std::uint8_t> bytes) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // End of file or a real error: the short count makes the result false.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return done == bytes.size();
}

}  // namespace

void FillEntropy(std::span<std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // May deliver fewer bytes than asked, hence the loop; an interrupted call is simply
        // repeated.
        const ssize_t n = ::getrandom(bytes.data() + done, bytes.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (FromDevice(bytes.subspan(done))) return;
            throw std::runtime_error("No system entropy source is available");
        }
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace Engine::Random
