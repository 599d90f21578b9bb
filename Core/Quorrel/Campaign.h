#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/Json/JsonConverterStringEnum.h"
#include "Core/Quorrel/Distribution.h"
#include "Core/Quorrel/QuorrelStatus.h"

namespace Core::Quorrel {

// One live-ops campaign of the manifest: a downloadable content bundle with its calendar.
// Within one list a campaign is identified by its bundle id (Content).
class Campaign {
public:
    Campaign() = default;
    Campaign(std::optional<std::string> id, std::optional<std::string> type,
             std::optional<std::string> content, std::int32_t generation, std::int32_t version,
             std::optional<std::string> url, QuorrelStatus status,
             std::optional<Core::Quorrel::Distribution> distribution)
        : _id(std::move(id)),
          _type(std::move(type)),
          _content(std::move(content)),
          _generation(generation),
          _version(version),
          _url(std::move(url)),
          _status(status),
          _distribution(std::move(distribution)) {}

    const std::optional<std::string>& ID() const { return _id; }
    // The content type, which the content system maps to a feature and a generation.
    const std::optional<std::string>& Type() const { return _type; }
    // The name of the campaign's content bundle ("bundleId"). Outside text: whoever turns
    // it into a file or cache name checks it first.
    const std::optional<std::string>& Content() const { return _content; }
    std::int32_t Generation() const { return _generation; }
    std::int32_t Version() const { return _version; }
    // Stored with the campaign; nothing reads it.
    const std::optional<std::string>& URL() const { return _url; }
    QuorrelStatus Status() const { return _status; }
    // None only for a document that lacks it (the service always sends one).
    const std::optional<Core::Quorrel::Distribution>& Distribution() const { return _distribution; }

    template <class V>
    void Describe(V& v) {
        v("id", _id);
        v("type", _type);
        v("bundleId", _content);
        v("generation", _generation);
        v("version", _version);
        v("absoluteUrl", _url);
        v("status", _status, Core::Json::StringEnum);
        v("distribution", _distribution);
    }

private:
    std::optional<std::string> _id;
    std::optional<std::string> _type;
    std::optional<std::string> _content;
    std::int32_t _generation = 0;
    std::int32_t _version = 0;
    std::optional<std::string> _url;
    QuorrelStatus _status = QuorrelStatus::ACTIVE;
    std::optional<Core::Quorrel::Distribution> _distribution;
};

}  // namespace Core::Quorrel
