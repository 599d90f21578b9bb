/*
 * Drives the real uploader and HTTP client against a local HTTPS server that plays the chat
 * service. Each test sets the service's answer, presses a cheat button as the panel would, turns
 * the client and the loop with Until, and then checks the captured log, the info events and the
 * request received. The Service struct is shared between the server's handler and the test, so its
 * mutex guards the exchange. The fixture releases a held handler before the server is torn down.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/Upload/ChatFileUploader.h"
#include "Core/Admin/Upload/LogUploadCheatProvider.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/Testing/LoopbackServer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"

using Core::Admin::Upload::ChatFileUploader;
using Core::Admin::Upload::LogUploadCheatProvider;
using Core::Admin::Upload::UploadSettings;
using Engine::Net::Testing::LoopbackServer;

namespace {

// A test authority's certificate for 127.0.0.1, trusted by the client alone.
struct TestCA {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    std::filesystem::path pemPath = Engine::Testing::ScratchFolder() / "upload-ca.pem";

    // Builds a self-signed certificate and writes it as the PEM file the client reads as its
    // bundle. The same certificate and key then serve the HTTPS server.
    TestCA() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // Versions count from zero, so 2 means X.509 v3, the version that may carry extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from one hour ago to one hour ahead, so it is already in force when the first
        // connection is made.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Subject and issuer are the same name, which makes the certificate its own authority.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        // The certificate stands as issuer and as subject here too.
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        // The client connects to an IP address, so the alternative name must be of the IP kind.
        // CA:TRUE lets the certificate act as the authority that vouches for itself.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            X509_add_ext(cert, extension, -1);
            // X509_add_ext stores a copy, so this one is still ours to free.
            X509_EXTENSION_free(extension);
        }
        // Signed last, because the signature covers the names, dates, key and extensions set
        // above.
        X509_sign(cert, key, EVP_sha256());
        std::filesystem::create_directories(pemPath.parent_path());
        BIO* out = BIO_new_file(pemPath.c_str(), "w");
        PEM_write_bio_X509(out, cert);
        BIO_free(out);
    }
    ~TestCA() {
        std::filesystem::remove(pemPath);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

// What the chat service was sent, and what it answers.
struct Service {
    // Guards the fields below, which the server's handler and the test both use.
    std::mutex mutex;
    // Empty until a request arrives, which is how a test proves that nothing was sent.
    std::optional<httplib::Request> received;
    int status = 200;
    std::string answer = R"({"ok":true,"ts":"1700000000.000100","file":{"id":"F1"}})";
    std::string contentType = "application/json";
    // Takes the request and answers nothing until released.
    bool hold = false;
    // Stays true once set, so later requests are answered even while hold is still true.
    bool released = false;
    std::condition_variable release;
};

// What the admin panel's info would show the tester.
class Info : public Core::Events::HandlesEvents<Info> {
public:
    std::vector<std::string> shown;
    void OnInfo(const Core::Admin::CheatEvent& event) { shown.push_back(event.Info()); }
    static void DeclareHandlers(Core::Events::HandlerTable<Info>& table) {
        table.On(Core::Admin::CheatEvent::SHOW_INFO, &Info::OnInfo);
    }
};

// A test token of the real form; it is made here, never stored.
const std::string Token =
    "xtst-" + std::string(12, '1') + "-" + std::string(13, '2') + "-" + std::string(24, 'a');

// A fixed user id lets the tests compare whole texts such as "Profile of u-42"; the JSON is
// whatever a test puts in.
class Profile final : public Core::Testing::MemoryProfile {
public:
    std::string UserID() override { return "u-42"; }
    std::string DebugJson() override { return json; }
    std::string json;
};

class UploadTest : public ::testing::Test {
protected:
    UploadTest()
        : server(
              [this](httplib::Server& s) {
                  s.Post("/api/files.upload", [this](const httplib::Request& req, httplib::Response& res) {
                      {
                          std::unique_lock lock(service.mutex);
                          // Stored before the wait, so a test can see that the request arrived
                          // while its answer is still held back.
                          service.received = req;
                          // Passes at once unless hold is set. While it waits the mutex is free,
                          // so the test can still read and change the service.
                          service.release.wait(lock, [this] { return !service.hold || service.released; });
                      }
                      res.status = service.status;
                      res.set_content(service.answer, service.contentType);
                  });
              },
              std::make_unique<httplib::SSLServer>(ca.cert, ca.key), LoopbackServer::Options{"https"}) {
        Engine::Net::HttpClientOptions options;
        // The test certificate is in no system store, so without this bundle the handshake would
        // fail. The ca member has already written the file by now.
        options.caBundlePath = ca.pemPath.string();
        client = Engine::Net::HttpClient::Create(options);
        // Holds letters of two UTF-8 bytes and an emoji of four, so any re-encoding on the way
        // would change the content.
        profile->json = "{\n  \"Nickname\": \"Ёжик Jörg 🦔\"\n}";
        provider->SetProfileManager(profile);
        // The event layer comes before the injection of info, whose handler then receives the
        // SHOW_INFO events the provider dispatches.
        provider->SetDispatcher(Core::Events::AttachEventLayer(*root));
        root->Inject(info);
    }
    ~UploadTest() override {
        // A held answer would keep the server from stopping.
        Release();
        root->Teardown();
    }
    void Release() {
        {
            std::lock_guard lock(service.mutex);
            // Changed under the mutex, so a handler that has just tested the condition cannot miss
            // the notification that follows.
            service.released = true;
        }
        service.release.notify_all();
    }

    void UseSettings(UploadSettings settings) {
        // A fresh uploader for each set of settings, on the same client; the provider drops its
        // previous one.
        provider->SetUploader(std::make_shared<ChatFileUploader>(client, std::move(settings)));
    }
    // The time limit is not given, so it stays at the default of 30 s.
    UploadSettings Settings() { return {Token, "C0123456789", server.Url("/api/files.upload")}; }

    // Asks for a new list each time and looks in the first one only. A label that is not found
    // fails the test instead of passing silently.
    void Press(const std::string& label) {
        const auto lists = provider->Cheats();
        for (const auto& item : lists.at(0).Cheats()) {
            auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
            if (button && button->Label() == label) {
                EXPECT_EQ(button->Execute({}), Core::Admin::CheatAction::Hide);
                return;
            }
        }
        ADD_FAILURE() << label;
    }

    // Runs the loop and the client until the condition holds, bounded by the wall clock.
    template <class Pred>
    bool Until(Pred pred, std::chrono::seconds limit = std::chrono::seconds(40)) {
        // The default of 40 s lies above the upload's own 30 s, so a hung upload reports its
        // time-out before the test gives up.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline, so one that already holds returns true
        // without a turn.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Both the client and the loop need turns here: the first moves the exchange on, the
            // second runs what is queued on the loop.
            client->Wait(25);
            client->Poll();
            loop.Step();
        }
        return true;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Info> info = std::make_shared<Info>();
    TestCA ca;
    Service service;
    // Members are built in this order and destroyed in reverse. The server uses the certificate
    // and the service, so it must come after both and go before them.
    LoopbackServer server;
    std::shared_ptr<Engine::Net::HttpClient> client;
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::shared_ptr<LogUploadCheatProvider> provider = std::make_shared<LogUploadCheatProvider>();
};

}  // namespace

TEST_F(UploadTest, SendProfilePostsTheProfilesUtf8AsAFormAndLogsTheAnswer) {
    UseSettings(Settings());
    EXPECT_EQ(provider->Priority(), -7);
    auto lists = provider->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "!General");
    Press("Send Profile");
    ASSERT_TRUE(Until([&] { return log.Contains("File is uploaded"); }));
    // The timestamp is logged right after the success line with no wait between, so it needs no
    // Until of its own.
    EXPECT_TRUE(log.Contains("1700000000.000100"));
    ASSERT_FALSE(log.Lines().empty());
    // SendProfile warns about the missing log before it starts the upload.
    EXPECT_EQ(log.Lines().front().text.rfind("[SendLog]", 0), 0u) << "the log warning comes first";

    std::lock_guard lock(service.mutex);
    // Has to stop the test on failure, since the request is dereferenced next.
    ASSERT_TRUE(service.received.has_value());
    const auto& form = *service.received;
    ASSERT_TRUE(form.has_file("token"));
    EXPECT_EQ(form.get_file_value("token").content, Token);
    EXPECT_EQ(form.get_file_value("channels").content, "C0123456789");
    EXPECT_EQ(form.get_file_value("initial_comment").content, "Profile of u-42");
    const auto file = form.get_file_value("file");
    EXPECT_EQ(file.filename, "Profile.json");
    EXPECT_EQ(file.content, profile->json) << "the bytes are the profile's UTF-8, every letter intact";
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(Token), std::string::npos) << line.text;
}

// Refused, answered with HTML, an error status or a 1 MB profile: what is logged, and the
// token in no line.
TEST_F(UploadTest, RefusalsAndBrokenAnswersAreLoggedWithoutTheToken) {
    UseSettings(Settings());
    // The second body has 6 + 4 + 7 = 17 bytes, the count its message must give. The third shows
    // that a 500 with a JSON body is logged as a refusal, not as a broken answer.
    const struct {
        int status;
        std::string answer;
        std::string contentType;
        std::string logged;
    } cases[] = {
        {200, R"({"ok":false,"error":"invalid_auth"})", "application/json",
         "Failed to upload message: invalid_auth"},
        {200, "<html>busy</html>", "text/html",
         "[ChatFileUploader] The answer is not JSON (HTTP 200, 17 bytes)"},
        {500, R"({"ok":false,"error":"fatal_error"})", "application/json",
         "Failed to upload message: fatal_error"},
    };
    for (const auto& each : cases) {
        {
            std::lock_guard lock(service.mutex);
            service.status = each.status;
            service.answer = each.answer;
            service.contentType = each.contentType;
        }
        // Cleared so that a line from the previous case cannot satisfy the wait.
        log.Clear();
        Press("Send Profile");
        EXPECT_TRUE(Until([&] { return log.Contains(each.logged); })) << each.logged;
        for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(Token), std::string::npos) << line.text;
    }

    // The text is 9 + 1048576 + 2 = 1048587 bytes long and must arrive whole.
    std::string large = "{\"Blob\":\"";
    large.append(1 << 20, 'x');
    large += "\"}";
    profile->json = large;
    {
        std::lock_guard lock(service.mutex);
        service.status = 200;
        service.answer = R"({"ok":true,"ts":"2"})";
    }
    log.Clear();
    Press("Send Profile");
    ASSERT_TRUE(Until([&] { return log.Contains("File is uploaded"); }));
    std::lock_guard lock(service.mutex);
    EXPECT_EQ(service.received->get_file_value("file").content, large);
}

// A server that is not there: the upload ends with an error that the background runner logs,
// without the token.
TEST_F(UploadTest, AConnectionThatFailsIsLoggedWithoutTheToken) {
    Engine::Net::Testing::RefusingPort port;
    std::string address = port.Url("/api/files.upload");
    // Swaps the leading "http" for "https". With the plain address CanSend would refuse and no
    // connection would be tried.
    address.replace(0, 4, "https");
    UseSettings({Token, "C0123456789", address});
    Press("Send Profile");
    // Only the prefix is compared, because the client's own error text follows it.
    EXPECT_TRUE(Until([&] { return log.Contains("[ChatFileUploader] The upload failed: "); }));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(Token), std::string::npos) << line.text;
}

// A chat service that takes the upload and never answers: the upload ends at its time limit,
// by the wall clock, with an error logged and shown to the tester, and the next press uploads.
TEST_F(UploadTest, AnUnansweredUploadEndsAtItsTimeLimitAndTheNextPressUploads) {
    auto settings = Settings();
    // Short enough for a test, and whole seconds, since the message prints the number.
    settings.timeoutSeconds = 2;
    UseSettings(settings);
    {
        std::lock_guard lock(service.mutex);
        service.hold = true;
    }
    Press("Send Profile");
    const std::string timedOut =
        "[ChatFileUploader] The chat service did not answer within 2 s; nothing was uploaded.";
    ASSERT_TRUE(Until([&] { return log.Contains(timedOut); }, std::chrono::seconds(30)));
    EXPECT_FALSE(log.Contains("File is uploaded"));
    // Exactly one event, with the same text as the log line.
    EXPECT_EQ(info->shown, (std::vector<std::string>{timedOut}));
    {
        // Shows that the time-out came from a missing answer and not from a failed connection.
        std::lock_guard lock(service.mutex);
        EXPECT_TRUE(service.received.has_value()) << "the request reached the service";
    }

    // Lets the handler still holding the first request finish, and opens the way for the next one.
    Release();
    log.Clear();
    Press("Send Profile");
    EXPECT_TRUE(Until([&] { return log.Contains("File is uploaded"); }));
    // Still the one entry from the time-out: a successful upload puts nothing in the info.
    EXPECT_EQ(info->shown.size(), 1u);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(Token), std::string::npos) << line.text;
}

// Without a token, a channel or an HTTPS address nothing is sent; "Send Log" only warns.
TEST_F(UploadTest, WithoutUsableSettingsNothingIsSent) {
    // Each row spoils one thing: no token, no channel, no address, and an address that is not
    // HTTPS.
    const UploadSettings missing[] = {{"", "C0123456789", server.Url("/api/files.upload")},
                                      {Token, "", server.Url("/api/files.upload")},
                                      {Token, "C0123456789", ""},
                                      {Token, "C0123456789", "http://127.0.0.1:1/api/files.upload"}};
    for (const auto& settings : missing) {
        UseSettings(settings);
        log.Clear();
        Press("Send Profile");
        // No Until is needed, because SendProfile calls CanSend directly and its warning is logged
        // before the press returns.
        EXPECT_TRUE(log.Contains("[ChatFileUploader] No upload token, channel or HTTPS address is set"));
    }
    Press("Send Log");
    EXPECT_TRUE(log.Contains("[SendLog] The log of u-42 cannot be sent"));
    // Lets work queued on the loop run before checking that no request came.
    loop.StepSeconds(0.2);
    std::lock_guard lock(service.mutex);
    EXPECT_FALSE(service.received.has_value());
}
