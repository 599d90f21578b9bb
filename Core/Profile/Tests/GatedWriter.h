#pragma once

// A profile writer that holds every write until it is opened, and records what was written
// and on which thread.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Persistence/Persistence.h"
#include "Core/Profile/ProfileManager.h"

namespace ProfileTests {

// Holds every write until released, and records what was written and where.
class GatedWriter {
public:
    Core::Profile::ProfileManager::Writer Make() {
        return [this](const std::string& text) {
            std::unique_lock lock(_mutex);
            ++_entered;
            _threads.push_back(std::this_thread::get_id());
            _changed.notify_all();
            _changed.wait(lock, [&] { return _open; });
            _texts.push_back(text);
            return Core::Persistence::Persistence::Save("Profile.json", text);
        };
    }
    void Open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    // Waits for the save thread it started to reach the writer; the bound only stops a hang.
    void WaitEntered(int count) {
        std::unique_lock lock(_mutex);
        ASSERT_TRUE(_changed.wait_for(lock, std::chrono::seconds(60), [&] { return _entered >= count; }));
    }
    int Entered() {
        std::lock_guard lock(_mutex);
        return _entered;
    }
    std::vector<std::string> Texts() {
        std::lock_guard lock(_mutex);
        return _texts;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _entered = 0;
    std::vector<std::string> _texts;
    std::vector<std::thread::id> _threads;
};

}  // namespace ProfileTests
