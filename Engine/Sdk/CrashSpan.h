#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Sdk {

// One traced step of the crash-report stand-in: a transaction (the root, with a name) or
// a span under it. Finishing stamps the end with the loop's real time; a step is
// finished once.
class CrashSpan : public std::enable_shared_from_this<CrashSpan> {
public:
    CrashSpan(std::string name, std::string operation, std::string description, bool sampled,
              std::weak_ptr<CrashSpan> parent = {});

    std::shared_ptr<CrashSpan> StartChild(std::string operation, std::string description = {});
    // "ok" unless told otherwise; a second call changes nothing.
    void Finish(std::string status = "ok");

    void SetTag(std::string key, std::string value) { _tags[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string>& Tags() const { return _tags; }

    const std::string& Name() const { return _name; }
    const std::string& Operation() const { return _operation; }
    const std::string& Description() const { return _description; }
    const std::string& Status() const { return _status; }
    bool IsFinished() const { return _finished; }
    bool IsSampled() const { return _sampled; }
    double StartTime() const { return _start; }
    double EndTime() const { return _end; }
    std::shared_ptr<CrashSpan> Parent() const { return _parent.lock(); }
    const std::vector<std::shared_ptr<CrashSpan>>& Children() const { return _children; }

private:
    std::string _name;
    std::string _operation;
    std::string _description;
    std::string _status;
    bool _sampled;
    bool _finished = false;
    double _start;
    double _end = 0.0;
    std::weak_ptr<CrashSpan> _parent;
    std::vector<std::shared_ptr<CrashSpan>> _children;
    std::map<std::string, std::string> _tags;
};

}  // namespace Engine::Sdk
