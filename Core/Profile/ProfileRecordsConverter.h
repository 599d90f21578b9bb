#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Interface/Profile/ProfileRecord.h"

namespace Core::Json {
class JsonReader;
class JsonWriter;
}  // namespace Core::Json

namespace Core::Profile {

// A stored record that could not be read: its key under "Records" and the reading's error.
struct UnreadableRecord {
    std::string Key;
    std::string Error;
};

// The profile's "Records", written as JsonConverterPolymorphicDictionary writes them and read
// the same way one record at a time, except that a record whose reading fails is left out and
// noted instead of failing the whole profile: one damaged record costs only itself, and its
// class starts a fresh record on first use. "Records" that is not an object still fails.
class ProfileRecordsConverter {
public:
    using Records = Core::Common::OrderedDictionary<std::string,
                                                    std::shared_ptr<Core::Interface::Profile::ProfileRecord>>;

    explicit ProfileRecordsConverter(std::vector<UnreadableRecord>& unreadable) : _unreadable(&unreadable) {}

    void WriteJson(Core::Json::JsonWriter& writer, const Records& records) const;
    // Replaces the records and the list of unreadable ones.
    void ReadJson(const Core::Json::JsonReader& reader, Records& records) const;

private:
    std::vector<UnreadableRecord>* _unreadable;
};

}  // namespace Core::Profile
