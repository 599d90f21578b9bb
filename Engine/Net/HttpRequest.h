#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Net/HttpBody.h"
#include "Engine/Net/HttpHeader.h"

namespace Engine::Net {

// How far an exchange has come. Totals are 0 while unknown.
struct HttpProgress {
    std::int64_t uploaded = 0;
    std::int64_t uploadTotal = 0;
    std::int64_t downloaded = 0;
    std::int64_t downloadTotal = 0;
    bool complete = false;  // the last report of a successful exchange

    float UploadFraction() const;
    float DownloadFraction() const;
    // The exchange as one fraction: with a body to send, the upload fills the first
    // half and the download the second; 1 once complete.
    float Fraction() const;

    bool operator==(const HttpProgress&) const = default;
};

// One exchange to send. A value: the client copies it.
struct HttpRequest {
    std::string method = "GET";  // any token: GET, POST, PUT, DELETE, HEAD, PATCH ...
    std::string url;             // absolute http or https URL; other schemes are refused
    std::vector<HttpHeader> headers;
    HttpBody body;
    int timeoutSeconds = 0;  // the whole exchange's limit; 0 (or less) is none
    // Called on the main thread from Poll when the progress moved, at most once per
    // poll, and once more with complete set before a success is reported.
    std::function<void(const HttpProgress&)> onProgress;

    // Sets or replaces (by name, any case) one header.
    HttpRequest& SetHeader(std::string name, std::string value);

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, HttpBody body);
    static HttpRequest Put(std::string url, HttpBody body);
    static HttpRequest Delete(std::string url);
};

}  // namespace Engine::Net
