#include "Engine/Device/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <mutex>

namespace Engine::Device {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<Reachability>& Override() {
    static std::optional<Reachability> value;
    return value;
}

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = entry->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(list);
    return up;
}

}  // namespace

Reachability Network::CurrentReachability() {
    {
        std::lock_guard lock(Mutex());
        if (Override()) return *Override();
    }
    return AnyInterfaceUp() ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

void Network::SetOverride(std::optional<Reachability> reachability) {
    std::lock_guard lock(Mutex());
    Override() = reachability;
}

}  // namespace Engine::Device
