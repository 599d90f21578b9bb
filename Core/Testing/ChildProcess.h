#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "Core/Persistence/WorkerThreads.h"

namespace Core::Testing {

// A forked child that reports to the parent on a pipe until the parent kills it, as the kill
// tests run the code under test. The child dies with the parent and leaves through _exit, so
// it never runs the parent's test teardown.
class ChildProcess {
public:
    // Forks; the child runs body(reportFd) and exits with 0 if it returns. Started() is false
    // when the pipe or the fork failed.
    template <class Body>
    explicit ChildProcess(Body&& body) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        std::fflush(nullptr);
        // A fork copies only this thread. The file workers' owner keeps the threads earlier
        // work ran on (an earlier test's saves) until the next work starts: the child would join
        // threads it does not have. Join them here, so that the child starts with none.
        Core::Persistence::WorkerThreads::Shared().JoinAll();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::forward<Body>(body)(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            return;
        }
        _pid = pid;
        _reports = fds[0];
    }
    ~ChildProcess() {
        Kill();
        Wait();
        if (_reports >= 0) ::close(_reports);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return _pid > 0; }

    // True when a report (or the end of the pipe) is there within the time: a guard against a
    // child that hangs, not a measure.
    bool Ready(int timeoutMs = 20'000) const {
        pollfd ready{_reports, POLLIN, 0};
        return ::poll(&ready, 1, timeoutMs) == 1;
    }
    // What read() gives for one report: its size when whole, 0 once the child has ended and its
    // reports are read.
    template <class T>
    ssize_t Read(T& report) const {
        return ::read(_reports, &report, sizeof report);
    }

    void Kill() {
        if (_pid > 0 && !_ended) ::kill(_pid, SIGKILL);
    }
    // Waits for the child to end and gives its wait status; the reports stay readable.
    int Wait() {
        if (_pid > 0 && !_ended) {
            ::waitpid(_pid, &_status, 0);
            _ended = true;
        }
        return _status;
    }

private:
    pid_t _pid = -1;
    int _reports = -1;
    int _status = 0;
    bool _ended = false;
};

}  // namespace Core::Testing
