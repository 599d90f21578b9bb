#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Core/Interface/Profile/IProfileManager.h"

namespace Core::Testing {

// A player profile for tests: fixed facts, nothing saved, one record of each class kept in
// memory (made on first use, as the profile manager does). Override what a test needs.
class MemoryProfile : public Core::Interface::Profile::IProfileManager {
public:
    std::string UserID() override { return "player"; }
    std::string UserSeed() override { return "seed"; }
    std::int64_t SaveID() const override { return 1; }
    Core::Json::Version InstallVersion() const override { return {}; }
    Core::Json::Version CurrentVersion() const override { return {}; }
    std::int64_t Timestamp() const override { return 0; }
    std::int64_t Timespend() const override { return 0; }
    std::int64_t Timelapse() const override { return 0; }
    void SetTimelapse(std::int64_t) override {}
    bool IsInitial() const override { return false; }
    Core::Interface::Profile::ProfileParameters Parameters() override { return {}; }
    void Save() override {}
    std::string DebugJson() override { return "{}"; }

    // Puts a record in place before the code under test asks for it.
    template <class TRecord>
    void Store(std::shared_ptr<TRecord> record) {
        _records[std::type_index(typeid(TRecord))] = std::move(record);
    }

protected:
    std::shared_ptr<Core::Interface::Profile::ProfileRecord> GetRecord(const std::type_info& type,
                                                                       RecordFactory create) override {
        auto& record = _records[std::type_index(type)];
        if (!record) record = create();
        return record;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<Core::Interface::Profile::ProfileRecord>> _records;
};

}  // namespace Core::Testing
