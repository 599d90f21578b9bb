#pragma once

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/WorkerWait.h"

using Engine::Net::Testing::LoopbackServer;
using Engine::Net::Testing::RefusingPort;

// Drives the client until the condition holds; each round waits for socket activity (at
// most 25 ms). The bound is the wall clock, not rounds.
template <class Condition>
bool PollUntil(Engine::Net::HttpClient& client, Condition done) {
    return Engine::Runtime::StepUntil(done, [&] {
        client.Wait(25);
        client.Poll();
    });
}
