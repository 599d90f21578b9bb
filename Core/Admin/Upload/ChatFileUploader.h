#pragma once

#include <memory>
#include <string>

#include "Engine/Tasks/Task.h"

namespace Engine::Net {
class IHttpClient;
}
namespace Engine::Prefs {
class Preferences;
}

namespace Core::Admin::Upload {

// Where an upload goes. The token is a secret: it lives only in the device preferences of an
// admin build, and is never logged, shown or committed.
struct UploadSettings {
    static constexpr const char* TokenKey = "Admin.Upload.Token";
    static constexpr const char* ChannelKey = "Admin.Upload.Channel";
    static constexpr const char* AddressKey = "Admin.Upload.Address";

    static constexpr int DefaultTimeoutSeconds = 30;

    std::string token;
    std::string channel;
    // The chat service's file upload address; only HTTPS is used.
    std::string address;
    // The whole exchange's wall-clock limit: a service that never answers ends the upload
    // with an error then.
    int timeoutSeconds = DefaultTimeoutSeconds;

    static UploadSettings FromPreferences(const Engine::Prefs::Preferences& preferences);
    bool Usable() const;
};

// The chat service's answer; only these members are read.
struct ChatFileResponse {
    bool Ok = false;
    std::string Error;
    std::string Ts;

    template <class V>
    void Describe(V& v) {
        v("ok", Ok);
        v("error", Error);
        v("ts", Ts);
    }
};

// Uploads one file with a comment to a chat channel as a multipart form over HTTPS and logs
// the answer. A transport failure, no answer within the settings' time limit or an answer
// that is not JSON fails the task; a refusal is only logged. Main thread only (the HTTP
// client's thread).
class ChatFileUploader : public std::enable_shared_from_this<ChatFileUploader> {
public:
    ChatFileUploader(std::shared_ptr<Engine::Net::IHttpClient> client, UploadSettings settings)
        : _client(std::move(client)), _settings(std::move(settings)) {}

    // This design has no collected log to send: only warns.
    static void SendLog(const std::string& userName);
    // The text's bytes as they are: the text is UTF-8 already.
    static std::string GetBytesFromUTF8(const std::string& text) { return text; }

    // False (with a warning, nothing sent) without a token, channel or HTTPS address.
    bool CanSend() const;
    Engine::Tasks::Task<> SendFileAsync(std::string bytes, std::string fileName, std::string message);

private:
    std::shared_ptr<Engine::Net::IHttpClient> _client;
    UploadSettings _settings;
};

}  // namespace Core::Admin::Upload
