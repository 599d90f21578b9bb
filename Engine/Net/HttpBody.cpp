#include "Engine/Net/HttpBody.h"

namespace Engine::Net {

MultipartPart MultipartPart::Text(std::string name, std::string value) {
    MultipartPart part;
    part.name = std::move(name);
    part.data = std::move(value);
    return part;
}

MultipartPart MultipartPart::File(std::string name, std::filesystem::path path, std::string fileName,
                                  std::string contentType) {
    MultipartPart part;
    part.name = std::move(name);
    part.fileName = fileName.empty() ? path.filename().string() : std::move(fileName);
    part.filePath = std::move(path);
    part.contentType = std::move(contentType);
    return part;
}

MultipartPart MultipartPart::Bytes(std::string name, std::string bytes, std::string fileName,
                                   std::string contentType) {
    MultipartPart part;
    part.name = std::move(name);
    part.data = std::move(bytes);
    part.fileName = std::move(fileName);
    part.contentType = std::move(contentType);
    return part;
}

HttpBody HttpBody::Text(std::string text, std::string contentType) {
    HttpBody body;
    body._kind = HttpBodyKind::Raw;
    body._data = std::move(text);
    body._contentType = std::move(contentType);
    return body;
}

HttpBody HttpBody::Json(std::string json) {
    return Text(std::move(json), "application/json");
}

HttpBody HttpBody::Form(const FormFields& fields) {
    return Text(FormEncode(fields), "application/x-www-form-urlencoded");
}

HttpBody HttpBody::Multipart(std::vector<MultipartPart> parts) {
    HttpBody body;
    body._kind = HttpBodyKind::Multipart;
    body._parts = std::move(parts);
    return body;
}

}  // namespace Engine::Net
