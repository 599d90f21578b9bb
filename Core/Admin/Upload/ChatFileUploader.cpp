/*
 * Posts one file to a chat service as a multipart form and lets a coroutine wait for the HTTP
 * client's callback. SendFileAsync checks the settings through CanSend, builds the form, sends it
 * and resumes once the callback has filled the shared completion source. No HTTP answer, or one
 * that does not parse, leaves as an exception for the caller to handle, while a refusal by the
 * service ends as a warning in the log.
 */
#include "Core/Admin/Upload/ChatFileUploader.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "Core/Json/Json.h"
#include "Engine/Log/Log.h"
#include "Engine/Net/HttpBody.h"
#include "Engine/Net/HttpRequest.h"
#include "Engine/Net/HttpResult.h"
#include "Engine/Net/IHttpClient.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Admin::Upload {

UploadSettings UploadSettings::FromPreferences(const Engine::Prefs::Preferences& preferences) {
    return {preferences.GetString(TokenKey), preferences.GetString(ChannelKey),
            preferences.GetString(AddressKey)};
}

bool UploadSettings::Usable() const {
    return !token.empty() && !channel.empty() && address.rfind("https://", 0) == 0;
}

void ChatFileUploader::SendLog(const std::string& userName) {
    Engine::Log::Warning(fmt::format(
        "[SendLog] The log of {} cannot be sent: the in-game debug console is not available.", userName));
}

bool ChatFileUploader::CanSend() const {
    if (_client && _settings.Usable()) return true;
    // Names the settings, never their values.
    Engine::Log::Warning(
        "[ChatFileUploader] No upload token, channel or HTTPS address is set in the device preferences; "
        "nothing "
        "is sent.");
    return false;
}

Engine::Tasks::Task<> ChatFileUploader::SendFileAsync(std::string bytes, std::string fileName,
                                                      std::string message) {
    // Held in the coroutine's frame, so the uploader survives the wait even if its owner lets go.
    // The object must be owned by a shared_ptr, or this throws.
    auto self = shared_from_this();
    if (!self->CanSend()) co_return;
    std::vector<Engine::Net::MultipartPart> parts{
        Engine::Net::MultipartPart::Text("token", self->_settings.token),
        Engine::Net::MultipartPart::Text("channels", self->_settings.channel),
        Engine::Net::MultipartPart::Text("initial_comment", std::move(message)),
        Engine::Net::MultipartPart::Bytes("file", std::move(bytes), std::move(fileName),
                                          "application/json; charset=utf-8")};
    auto request = Engine::Net::HttpRequest::Post(self->_settings.address,
                                                  Engine::Net::HttpBody::Multipart(std::move(parts)));
    // A limit of 0 or less becomes 1 s. The same figure goes to the client and into the clock
    // check below, so the two agree.
    const int limit = std::max(1, self->_settings.timeoutSeconds);
    request.timeoutSeconds = limit;
    // Shared with the callback, so it exists for as long as either side still needs it.
    auto answer = std::make_shared<Engine::Tasks::CompletionSource<Engine::Net::HttpResult>>();
    const auto started = std::chrono::steady_clock::now();
    self->_client->Send(std::move(request), [answer](Engine::Net::HttpResult result) {
        answer->TrySetResult(std::move(result));
    });
    const Engine::Net::HttpResult result = co_await answer->Task();
    // Status 0 without success means no HTTP answer came. An answer with an error status, such as
    // 500, goes on to be parsed.
    if (result.statusCode == 0 && !result.IsSuccess()) {
        // The client's own words for a time-out differ by transport; the clock does not.
        if (std::chrono::steady_clock::now() - started >= std::chrono::seconds(limit))
            throw std::runtime_error(fmt::format(
                "[ChatFileUploader] The chat service did not answer within {} s; nothing was uploaded.",
                limit));
        throw std::runtime_error("[ChatFileUploader] The upload failed: " + result.error);
    }
    ChatFileResponse response;
    try {
        response = Core::Json::Json::Deserialize<ChatFileResponse>(result.text);
    } catch (const std::exception&) {
        // The answer is not echoed: it is outside text.
        throw std::runtime_error(fmt::format("[ChatFileUploader] The answer is not JSON (HTTP {}, {} bytes)",
                                             result.statusCode, result.text.size()));
    }
    // The body decides here, not the HTTP status: a 500 with "ok" false is logged like any
    // refusal.
    if (response.Ok) {
        Engine::Log::Info("File is uploaded");
        Engine::Log::Info(response.Ts);
    } else {
        Engine::Log::Warning("Failed to upload message: " + response.Error);
    }
}

}  // namespace Core::Admin::Upload
