#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Apps::DevServer {

// What the next answers under a path prefix suffer.
enum class FaultKind {
    Late,     // sent after a delay
    Never,    // held until the server stops
    Status,   // an error status instead
    Cut,      // the connection closes in the middle of the body
    NotJson,  // a body that is not JSON
};

bool TryParseFaultKind(std::string_view text, FaultKind& kind);

struct Fault {
    FaultKind kind = FaultKind::Status;
    int status = 503;
    std::chrono::milliseconds delay{3000};
};

// The faults armed through the server's fault exchange: each rule spoils the next `count`
// answers whose path begins with its prefix; the rule armed last for a prefix wins, the
// longest prefix first. Waits of late and held answers end when the server stops.
class Faults {
public:
    // A count of 0 clears the prefix's rule.
    void Arm(std::string prefix, Fault fault, int count);
    // The fault of the answer to `path`, taken from its rule's count.
    std::optional<Fault> Take(std::string_view path);

    // Waits for `delay`, or until Stop; false when stopped.
    bool Sleep(std::chrono::milliseconds delay);
    // Waits until Stop.
    void Hold();
    void Stop();

private:
    struct Rule {
        std::string prefix;
        Fault fault;
        int count = 0;
    };
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _stopping = false;
    std::vector<Rule> _rules;
};

}  // namespace Apps::DevServer
