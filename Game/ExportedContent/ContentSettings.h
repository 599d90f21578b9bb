#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::ExportedContent {

// One supported content type: its family (the record list class is the supertype followed
// by "Profile"), the one generation this client loads, and the app versions of the entry.
class ContentConfiguration {
public:
    ContentConfiguration() = default;
    ContentConfiguration(std::string supertype, std::string type, std::int32_t generation)
        : _supertype(std::move(supertype)), _type(std::move(type)), _generation(generation) {}

    const std::string& Supertype() const { return _supertype; }
    const std::string& Type() const { return _type; }
    std::int32_t Generation() const { return _generation; }
    // The running app version when the entry has none.
    std::string MinClientVersion() const;
    std::string MaxClientVersion() const;

    void UpgradeGeneration();
    void UpdateGeneration();

    template <class V>
    void Describe(V& v) {
        v("_supertype", _supertype);
        v("_type", _type);
        v("_generation", _generation);
        v("_minClientVersion", _minClientVersion);
        v("_maxClientVersion", _maxClientVersion);
    }

private:
    std::string _supertype;
    std::string _type;
    std::int32_t _generation = 0;
    std::optional<std::string> _minClientVersion;
    std::optional<std::string> _maxClientVersion;
};

// The content types of one kind this client supports: the entries of the kind's settings
// asset, then those added while the app runs.
class ContentSettings {
public:
    ContentSettings() = default;
    explicit ContentSettings(std::vector<ContentConfiguration> configurations)
        : _configurations(std::move(configurations)) {}
    virtual ~ContentSettings() = default;

    const std::vector<ContentConfiguration>& Configurations() const { return _configurations; }
    const std::vector<ContentConfiguration>& Runtime() const { return _runtime; }

    const ContentConfiguration* Get(std::string_view type) const;
    void Add(ContentConfiguration configuration);
    // -1 for a type without an entry.
    std::int32_t GetGeneration(std::string_view type) const;
    // The type itself when it has no entry or the entry no supertype.
    std::string GetSupertype(std::string_view type) const;
    std::string GetMinClientVersion(std::string_view type) const;
    std::string GetMaxClientVersion(std::string_view type) const;

    template <class V>
    void Describe(V& v) {
        v("_configurations", _configurations);
    }

private:
    std::vector<ContentConfiguration> _configurations;
    std::vector<ContentConfiguration> _runtime;
};

}  // namespace Game::ExportedContent
