#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Net/FormEncoding.h"

namespace Engine::Net {

// One part of a multipart/form-data body: a text field, or a file read from disk or
// given in memory.
struct MultipartPart {
    std::string name;
    std::string data;                // the field's text, or an in-memory file's bytes
    std::filesystem::path filePath;  // a file streamed from disk during the upload
    std::string fileName;            // sent for file parts
    std::string contentType;         // empty: none for text, "application/octet-stream" for files

    bool IsFile() const { return !filePath.empty() || !fileName.empty(); }

    static MultipartPart Text(std::string name, std::string value);
    // The file name sent defaults to the path's last part.
    static MultipartPart File(std::string name, std::filesystem::path path, std::string fileName = {},
                              std::string contentType = "application/octet-stream");
    static MultipartPart Bytes(std::string name, std::string bytes, std::string fileName,
                               std::string contentType = "application/octet-stream");
};

enum class HttpBodyKind { None, Raw, Multipart };

// What a request sends. Raw bodies carry their bytes and their Content-Type (text, JSON,
// url-encoded form); a multipart body's Content-Type, with its boundary, is made when it
// is sent. A body's Content-Type replaces one given among the request's headers.
class HttpBody {
public:
    HttpBody() = default;

    static HttpBody Text(std::string text, std::string contentType = "text/plain; charset=utf-8");
    // The JSON text as it stands (serialise it with the JSON facade first).
    static HttpBody Json(std::string json);
    // application/x-www-form-urlencoded through FormEncode.
    static HttpBody Form(const FormFields& fields);
    static HttpBody Multipart(std::vector<MultipartPart> parts);

    HttpBodyKind Kind() const { return _kind; }
    const std::string& Data() const { return _data; }
    const std::string& ContentType() const { return _contentType; }
    const std::vector<MultipartPart>& Parts() const { return _parts; }

private:
    HttpBodyKind _kind = HttpBodyKind::None;
    std::string _data;
    std::string _contentType;
    std::vector<MultipartPart> _parts;
};

}  // namespace Engine::Net
