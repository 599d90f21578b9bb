/*
 * Writes the records through the shared dictionary converter but reads them member by member, so
 * that each failure is caught on its own and put on the caller's list.
 */
#include "Core/Profile/ProfileRecordsConverter.h"

#include <exception>
#include <utility>

#include "Core/Json/JsonConverterPolymorphicDictionary.h"
#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace Core::Profile {

using Core::Interface::Profile::ProfileRecord;

void ProfileRecordsConverter::WriteJson(Core::Json::JsonWriter& writer, const Records& records) const {
    Core::Json::JsonConverterPolymorphicDictionary().WriteJson(writer, records);
}

void ProfileRecordsConverter::ReadJson(const Core::Json::JsonReader& reader, Records& records) const {
    // Filled apart from the caller's records and moved over them at the end: when "Records" is not
    // an object the throw leaves them as they were, though the list of unreadable ones is already
    // cleared.
    Records fresh;
    _unreadable->clear();
    // Null is accepted and gives an empty set of records.
    if (!reader.IsNull()) {
        if (!reader.IsObject()) Core::Json::detail::FailNotAnObject(reader);
        const std::size_t size = reader.Size();
        for (std::size_t i = 0; i < size; ++i) {
            const Core::Json::JsonReader member = reader.MemberAt(i);
            try {
                if (!member.IsObject()) Core::Json::detail::FailNotAnObject(member);
                // Untagged records and classes nobody registered are dropped, as the dictionary
                // converter drops them.
                std::shared_ptr<ProfileRecord> record =
                    Core::Json::detail::ReadTagged<ProfileRecord>(member, false);
                if (record) fresh.Set(std::string(member.Key()), std::move(record));
            } catch (const std::exception& error) {
                _unreadable->push_back({std::string(member.Key()), error.what()});
            }
        }
    }
    records = std::move(fresh);
}

}  // namespace Core::Profile
