#pragma once

#include <optional>

namespace Engine::Device {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Network reachability, read at each use. On the desktop a network counts as reachable
// when a non-loopback interface is up and running with an address; this says nothing
// about whether a given server answers (requests still fail and are handled). Tests
// and simulated devices set an override. Thread-safe.
class Network {
public:
    static Reachability CurrentReachability();
    static bool IsReachable() { return CurrentReachability() != Reachability::NotReachable; }

    static void SetOverride(std::optional<Reachability> reachability);
};

}  // namespace Engine::Device
