/*
 * Replaces the program's global new and delete with versions built on malloc and free, so that one
 * test can make large allocations fail. A threshold links the parts: a scope guard sets it, the
 * replaced forms of new check it, and the guard clears it on leaving. The test arms it only while
 * it drives the client, because the loopback server runs in the same process and must still find
 * memory for the large answers it sends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>

#include "Engine/Net/HttpClient.h"
#include "LoopbackServer.h"

using namespace Engine::Net;

// Allocations on the armed thread from this size up fail with std::bad_alloc, as they do
// when memory runs out. Every form of new and delete is replaced so that the pairs match.
namespace {
// Zero means disarmed. Because it is thread_local, arming it on the test thread leaves the
// server's threads able to allocate.
thread_local std::size_t failFrom = 0;

void* Allocate(std::size_t size) {
    if (failFrom != 0 && size >= failFrom) throw std::bad_alloc();
    // malloc(0) may return null, which would look like a failure here, while new must return a
    // non-null pointer even for size 0.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// The nothrow forms report failure as null. A bad_alloc leaving this noexcept function would end
// the program.
void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

// Arms the constructing thread for one scope. The destructor resets to 0, not to an earlier value,
// so the end of a nested guard would disarm the outer one too.
struct FailLargeAllocations {
    explicit FailLargeAllocations(std::size_t from) { failFrom = from; }
    ~FailLargeAllocations() { failFrom = 0; }
};
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

// Memory running out while libcurl hands over the answer must not unwind through its C
// frames: the exchange ends as a data error and the client keeps working.
TEST(HttpClientAllocationTest, AnAnswerThatCannotBeStoredEndsAsADataError) {
    // The body is 4 * 32768 = 131072 bytes and the header value 65536, so holding either in one
    // piece needs an allocation above the limit.
    constexpr std::size_t limit = 32 * 1024;
    const std::string large(4 * limit, 'x');
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/body",
              [&](const httplib::Request&, httplib::Response& res) { res.set_content(large, "text/plain"); });
        s.Get("/header", [&](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Large", std::string(2 * limit, 'h'));
            res.set_content("small", "text/plain");
        });
        s.Get("/fine",
              [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    });
    auto client = HttpClient::Create();
    for (const char* path : {"/body", "/header"}) {
        SCOPED_TRACE(path);
        std::optional<HttpResult> result;
        client->Send(HttpRequest::Get(server.Url(path)), [&](HttpResult r) { result = std::move(r); });
        {
            // Armed after Send and released before the checks, so that only Wait and Poll run
            // short of memory. The loop is bounded: 400 rounds of at most 25 ms are about 10
            // seconds.
            FailLargeAllocations failing(limit);
            for (int i = 0; i < 400 && !result; ++i) {
                client->Wait(25);
                client->Poll();
            }
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->kind, HttpResultKind::DataError);
        EXPECT_EQ(result->error, "Out of memory while receiving the response");
        EXPECT_EQ(result->text, "");

        // The same client then has to complete an ordinary exchange with the threshold cleared.
        std::optional<HttpResult> next;
        client->Send(HttpRequest::Get(server.Url("/fine")), [&](HttpResult r) { next = std::move(r); });
        ASSERT_TRUE(PollUntil(*client, [&] { return next.has_value(); }));
        EXPECT_EQ(next->text, "fine");
    }
}

}  // namespace
