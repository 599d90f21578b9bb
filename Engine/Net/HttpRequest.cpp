#include "Engine/Net/HttpRequest.h"

#include <algorithm>

namespace Engine::Net {
namespace {

float Ratio(std::int64_t done, std::int64_t total) {
    if (total <= 0) return 0.f;
    return std::clamp(static_cast<float>(static_cast<double>(done) / static_cast<double>(total)), 0.f, 1.f);
}

}  // namespace

float HttpProgress::UploadFraction() const {
    return complete ? 1.f : Ratio(uploaded, uploadTotal);
}

float HttpProgress::DownloadFraction() const {
    return complete ? 1.f : Ratio(downloaded, downloadTotal);
}

float HttpProgress::Fraction() const {
    if (complete) return 1.f;
    if (uploadTotal <= 0) return DownloadFraction();
    if (uploaded < uploadTotal) return 0.5f * UploadFraction();
    return 0.5f + 0.5f * DownloadFraction();
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    for (HttpHeader& header : headers) {
        if (HeaderNameEquals(header.name, name)) {
            header.value = std::move(value);
            header.name = std::move(name);
            return *this;
        }
    }
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, HttpBody body) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
}

HttpRequest HttpRequest::Put(std::string url, HttpBody body) {
    HttpRequest request = Post(std::move(url), std::move(body));
    request.method = "PUT";
    return request;
}

HttpRequest HttpRequest::Delete(std::string url) {
    HttpRequest request;
    request.method = "DELETE";
    request.url = std::move(url);
    return request;
}

}  // namespace Engine::Net
