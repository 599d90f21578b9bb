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

using Engine::Net::Testing::LoopbackServer;
using Engine::Net::Testing::RefusingPort;

// Drives the client until the condition holds; each round waits for socket activity
// (at most 25 ms), so the bound is about ten seconds.
template <class Condition>
bool PollUntil(Engine::Net::HttpClient& client, Condition done, int rounds = 400) {
    for (int i = 0; i < rounds && !done(); ++i) {
        client.Wait(25);
        client.Poll();
    }
    return done();
}
