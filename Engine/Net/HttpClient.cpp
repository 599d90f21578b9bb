#include "Engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Text/TextUtil.h"

namespace Engine::Net {
namespace {

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl failed to start");
    });
}

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

void Validate(const HttpRequest& request) {
    if (!IsToken(request.method)) throw std::invalid_argument("Invalid HTTP method: " + request.method);
    for (const HttpHeader& header : request.headers) {
        if (!IsToken(header.name)) throw std::invalid_argument("Invalid HTTP header name: " + header.name);
        if (HasLineBreakOrNul(header.value))
            throw std::invalid_argument("Invalid HTTP header value for " + header.name);
    }
    for (const MultipartPart& part : request.body.Parts()) {
        if (part.name.empty() || HasLineBreakOrNul(part.name) || HasLineBreakOrNul(part.fileName) ||
            HasLineBreakOrNul(part.contentType)) {
            throw std::invalid_argument("Invalid multipart part: " + part.name);
        }
    }
}

// A header line: its line break and trailing blanks off, its leading blanks off.
std::string_view Trim(std::string_view text) {
    return Engine::Text::TrimStart(Engine::Text::TrimEnd(text, "\r\n \t"), " \t");
}

HttpResult Canceled() {
    HttpResult result;
    result.kind = HttpResultKind::Canceled;
    result.error = "Request canceled";
    return result;
}

HttpResult DataFailure(std::string error) {
    HttpResult result;
    result.kind = HttpResultKind::DataError;
    result.error = std::move(error);
    return result;
}

}  // namespace

struct HttpClient::Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    HttpRequest request;  // owns the body bytes that libcurl reads
    HttpCallback callback;

    std::size_t maxBytes = 0;
    std::size_t receivedBytes = 0;
    bool tooLarge = false;
    bool outOfMemory = false;
    std::string body;
    std::vector<HttpHeader> headers;
    std::string reason;
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};

    HttpProgress progress;
    bool progressMoved = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_mime_free(mime);
        curl_slist_free_all(headerList);
    }

    bool Count(std::size_t bytes) {
        receivedBytes += bytes;
        if (receivedBytes > maxBytes) tooLarge = true;
        return !tooLarge;
    }

    // libcurl's callbacks are C frames: nothing may unwind through them. A failure here
    // (memory running out) is kept and answered with the write error, so the exchange
    // ends as a data error.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) noexcept {
        auto* self = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (!self->Count(bytes)) return CURL_WRITEFUNC_ERROR;
        try {
            self->body.append(data, bytes);
        } catch (...) {
            return self->Fail();
        }
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) noexcept {
        auto* self = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (!self->Count(bytes)) return CURL_WRITEFUNC_ERROR;
        try {
            self->ReadHeader(std::string_view(data, bytes));
        } catch (...) {
            return self->Fail();
        }
        return bytes;
    }

    std::size_t Fail() noexcept {
        outOfMemory = true;
        return CURL_WRITEFUNC_ERROR;
    }

    void ReadHeader(std::string_view text) {
        const std::string_view line = Trim(text);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new response (after a redirect or an interim 1xx): its headers replace.
            headers.clear();
            reason.clear();
            const std::size_t codeStart = line.find(' ');
            const std::size_t reasonStart =
                codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
            if (reasonStart != std::string_view::npos)
                reason = std::string(Trim(line.substr(reasonStart + 1)));
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            headers.push_back(
                {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
        }
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded) noexcept {
        auto* self = static_cast<Transfer*>(user);
        HttpProgress next{uploaded, uploadTotal, downloaded, downloadTotal, false};
        if (!(next == self->progress)) {
            self->progress = next;
            self->progressMoved = true;
        }
        return 0;
    }
};

std::shared_ptr<HttpClient> HttpClient::Create(HttpClientOptions options) {
    return std::make_shared<HttpClient>(Passkey{}, std::move(options));
}

HttpClient::HttpClient(Passkey, HttpClientOptions options)
    : _options(std::move(options)), _thread(std::this_thread::get_id()) {
    GlobalInit();
    _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("libcurl failed to start");
}

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : _transfers) curl_multi_remove_handle(Multi(_multi), transfer->easy);
    _transfers.clear();
    curl_multi_cleanup(Multi(_multi));
}

void HttpClient::CheckThread() const {
    if (std::this_thread::get_id() != _thread) throw std::logic_error("HttpClient used from another thread");
}

HttpHandle HttpClient::Send(HttpRequest request, HttpCallback onComplete) {
    CheckThread();
    Validate(request);
    const std::uint64_t id = ++_nextId;
    HttpHandle handle(weak_from_this(), id);

    // Upload files are checked here so that a missing one ends as a data error rather
    // than a half-sent request.
    for (const MultipartPart& part : request.body.Parts()) {
        if (part.filePath.empty()) continue;
        std::ifstream probe(part.filePath, std::ios::binary);
        if (!probe) {
            _ready.push_back({id, DataFailure("Cannot read upload file: " + part.filePath.string()),
                              std::move(onComplete)});
            return handle;
        }
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    transfer->callback = std::move(onComplete);
    transfer->maxBytes = _options.maxResponseBytes;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) throw std::runtime_error("libcurl failed to create a transfer");

    CURL* easy = transfer->easy;
    const HttpRequest& req = transfer->request;
    Transfer* raw = transfer.get();
    curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(_options.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_options.caBundlePath.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, _options.caBundlePath.c_str());
    if (req.timeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(req.timeoutSeconds));
    if (_options.connectTimeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(_options.connectTimeoutSeconds));
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, raw->errorBuffer.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, _options.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.maxResponseBytes));

    const HttpBody& body = req.body;
    const bool isPost = req.method == "POST";
    switch (body.Kind()) {
        case HttpBodyKind::Raw:
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.Data().size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.Data().data());
            if (!isPost) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, req.method.c_str());
            break;
        case HttpBodyKind::Multipart: {
            raw->mime = curl_mime_init(easy);
            for (const MultipartPart& part : body.Parts()) {
                curl_mimepart* field = curl_mime_addpart(raw->mime);
                curl_mime_name(field, part.name.c_str());
                if (!part.filePath.empty()) {
                    curl_mime_filedata(field, part.filePath.c_str());
                } else {
                    curl_mime_data(field, part.data.data(), part.data.size());
                }
                if (part.IsFile()) curl_mime_filename(field, part.fileName.c_str());
                if (!part.contentType.empty()) {
                    curl_mime_type(field, part.contentType.c_str());
                } else if (part.IsFile()) {
                    curl_mime_type(field, "application/octet-stream");
                }
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, raw->mime);
            if (!isPost) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, req.method.c_str());
            break;
        }
        case HttpBodyKind::None:
            if (req.method == "GET") {
                curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            } else if (req.method == "HEAD") {
                curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            } else if (isPost || req.method == "PUT" || req.method == "PATCH") {
                // An empty body, announced with Content-Length: 0.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
                if (!isPost) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, req.method.c_str());
            } else {
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, req.method.c_str());
            }
            break;
    }

    // The body's own Content-Type replaces a given one (libcurl makes the multipart one,
    // boundary included). "Expect:" turns off the 100-continue round trip.
    const bool bodyTypes = body.Kind() != HttpBodyKind::None;
    for (const HttpHeader& header : req.headers) {
        if (bodyTypes && HeaderNameEquals(header.name, "Content-Type")) continue;
        // libcurl sends "Name;" as a header with an empty value ("Name:" would remove it).
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        raw->headerList = curl_slist_append(raw->headerList, line.c_str());
    }
    if (body.Kind() == HttpBodyKind::Raw) {
        raw->headerList = curl_slist_append(raw->headerList, ("Content-Type: " + body.ContentType()).c_str());
    } else if (body.Kind() == HttpBodyKind::None && !FindHeader(req.headers, "Content-Type")) {
        // libcurl would label an empty POST as a form.
        raw->headerList = curl_slist_append(raw->headerList, "Content-Type:");
    }
    if (!FindHeader(req.headers, "Expect")) raw->headerList = curl_slist_append(raw->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, raw->headerList);

    if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK)
        throw std::runtime_error("libcurl refused a transfer");
    _transfers.emplace(id, std::move(transfer));
    return handle;
}

bool HttpClient::Cancel(std::uint64_t id) {
    CheckThread();
    HttpCallback callback;
    if (auto it = _transfers.find(id); it != _transfers.end()) {
        curl_multi_remove_handle(Multi(_multi), it->second->easy);
        callback = std::move(it->second->callback);
        _transfers.erase(it);
    } else {
        auto ready = std::find_if(_ready.begin(), _ready.end(), [id](const Ready& r) { return r.id == id; });
        if (ready == _ready.end()) return false;
        callback = std::move(ready->callback);
        _ready.erase(ready);
    }
    if (callback) callback(Canceled());
    return true;
}

bool HttpClient::IsPending(std::uint64_t id) const {
    if (_transfers.count(id)) return true;
    return std::any_of(_ready.begin(), _ready.end(), [id](const Ready& r) { return r.id == id; });
}

void HttpClient::CancelAll() {
    CheckThread();
    std::vector<std::uint64_t> ids;
    for (const auto& [id, transfer] : _transfers) ids.push_back(id);
    for (const Ready& ready : _ready) ids.push_back(ready.id);
    std::sort(ids.begin(), ids.end());
    for (std::uint64_t id : ids) Cancel(id);
}

void HttpClient::Poll() {
    CheckThread();
    if (_polling) return;
    // A callback may drop the last owner of this client: keep it alive until the flag
    // below is reset (declared first, so released last).
    auto self = weak_from_this().lock();
    _polling = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_polling};

    std::vector<Ready> ready;
    ready.swap(_ready);
    for (Ready& entry : ready) {
        if (entry.callback) entry.callback(std::move(entry.result));
    }

    if (_transfers.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);

    std::vector<std::uint64_t> moved;
    for (const auto& [id, transfer] : _transfers) {
        if (transfer->progressMoved) moved.push_back(id);
    }
    std::sort(moved.begin(), moved.end());
    for (std::uint64_t id : moved) {
        auto it = _transfers.find(id);
        if (it == _transfers.end()) continue;
        it->second->progressMoved = false;
        if (it->second->request.onProgress) {
            const HttpProgress progress = it->second->progress;
            auto onProgress = it->second->request.onProgress;  // the transfer may end inside
            onProgress(progress);
        }
    }

    std::vector<std::pair<std::uint64_t, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) finished.emplace_back(transfer->id, message->data.result);
    }
    for (const auto& [id, code] : finished) Finish(id, code);
}

void HttpClient::Finish(std::uint64_t id, int curlCode) {
    auto it = _transfers.find(id);
    if (it == _transfers.end()) return;  // cancelled by an earlier callback of this poll
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    _transfers.erase(it);
    curl_multi_remove_handle(Multi(_multi), transfer->easy);

    const auto code = static_cast<CURLcode>(curlCode);
    HttpResult result;
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    result.statusCode = static_cast<int>(status);
    const std::string curlError = transfer->errorBuffer[0] != '\0' ? std::string(transfer->errorBuffer.data())
                                                                   : curl_easy_strerror(code);

    if (code == CURLE_OK) {
        if (status >= 400) {
            result.kind = HttpResultKind::ProtocolError;
            result.error = transfer->reason.empty() ? fmt::format("HTTP {}", status)
                                                    : fmt::format("HTTP {} {}", status, transfer->reason);
        } else {
            result.kind = HttpResultKind::Success;
        }
    } else if (transfer->outOfMemory) {
        result.kind = HttpResultKind::DataError;
        result.error = "Out of memory while receiving the response";
    } else if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.kind = HttpResultKind::DataError;
        result.error = fmt::format("Response is larger than {} bytes", _options.maxResponseBytes);
    } else if (code == CURLE_WRITE_ERROR || code == CURLE_READ_ERROR || code == CURLE_BAD_CONTENT_ENCODING ||
               code == CURLE_FILE_COULDNT_READ_FILE) {
        result.kind = HttpResultKind::DataError;
        result.error = curlError;
    } else {
        result.kind = HttpResultKind::ConnectionError;
        result.error = curlError;
    }
    // A part of an answer that was cut off is no answer.
    if (result.kind != HttpResultKind::DataError || !(transfer->tooLarge || transfer->outOfMemory))
        result.text = std::move(transfer->body);
    if (!transfer->outOfMemory) result.headers = std::move(transfer->headers);

    HttpCallback callback = std::move(transfer->callback);
    auto onProgress = transfer->request.onProgress;
    HttpProgress progress = transfer->progress;
    transfer.reset();

    if (result.kind == HttpResultKind::Success && onProgress) {
        progress.complete = true;
        if (progress.uploadTotal > 0) progress.uploaded = progress.uploadTotal;
        if (progress.downloadTotal <= 0) progress.downloadTotal = progress.downloaded;
        onProgress(progress);
    }
    if (callback) callback(std::move(result));
}

void HttpClient::Wait(int timeoutMilliseconds) {
    CheckThread();
    if (_transfers.empty() || !_ready.empty()) return;
    int events = 0;
    curl_multi_poll(Multi(_multi), nullptr, 0, std::max(timeoutMilliseconds, 0), &events);
}

Engine::Runtime::Subscription HttpClient::AttachTo(Engine::Runtime::MainLoop& loop) {
    std::weak_ptr<HttpClient> weak = weak_from_this();
    return loop.Subscribe(Engine::Runtime::Phase::PollEvents, [weak] {
        if (auto client = weak.lock()) client->Poll();
    });
}

}  // namespace Engine::Net
