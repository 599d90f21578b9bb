/*
 * Queues HTTP exchanges in memory until a test completes them. Send adds each request to a lasting
 * log and to the pending queue; Answer turns a status into a result and passes it to Complete,
 * which runs the oldest callback.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Net/IHttpClient.h"

// Records what is sent and answers when the test says so (never inside Send).
class FakeHttpClient : public Engine::Net::IHttpClient {
public:
    struct Pending {
        std::uint64_t id;
        Engine::Net::HttpRequest request;
        Engine::Net::HttpCallback callback;
    };

    Engine::Net::HttpHandle Send(Engine::Net::HttpRequest request,
                                 Engine::Net::HttpCallback onComplete) override {
        sent.push_back(request);
        pending.push_back({++_nextId, std::move(request), std::move(onComplete)});
        return {};
    }
    // Cancelling is refused, and the exchange stays pending until it is completed.
    bool Cancel(std::uint64_t) override { return false; }
    bool IsPending(std::uint64_t id) const override {
        for (const auto& p : pending) {
            if (p.id == id) return true;
        }
        return false;
    }

    // Answers the oldest pending exchange with the status (200: success).
    void Answer(int status, std::string text = {}) {
        Engine::Net::HttpResult result;
        result.statusCode = status;
        result.text = std::move(text);
        // Status 0 stands for a failed connection. From 400 up the error text carries the number,
        // so 404 gives "HTTP 404", while 302 counts as success.
        if (status == 0) {
            result.kind = Engine::Net::HttpResultKind::ConnectionError;
            result.error = "Couldn't connect to server";
        } else if (status >= 400) {
            result.kind = Engine::Net::HttpResultKind::ProtocolError;
            result.error = "HTTP " + std::to_string(status);
        } else {
            result.kind = Engine::Net::HttpResultKind::Success;
        }
        Complete(std::move(result));
    }
    void Complete(Engine::Net::HttpResult result) {
        // Needs a pending exchange. It leaves the queue before its callback runs, so a callback
        // that sends again or completes another exchange never meets this one.
        Pending next = std::move(pending.front());
        pending.pop_front();
        next.callback(std::move(result));
    }

    std::vector<Engine::Net::HttpRequest> sent;
    std::deque<Pending> pending;

private:
    std::uint64_t _nextId = 0;
};
