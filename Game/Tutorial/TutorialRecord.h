#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Game/Tutorial/ITutorialCustomRecord.h"

namespace Game::Tutorial {

// The progress of one unfinished tutorial: {"step":"Step1"}. "step" is left out while no
// step is stored, "customRecords" while the list is empty.
class TutorialRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    using CustomRecordList = std::vector<std::shared_ptr<ITutorialCustomRecord>>;

    // The key of the last stored step; empty when none.
    std::string Step() const { return _step.value_or(std::string()); }
    bool HasStep() const { return _step.has_value() && !_step->empty(); }
    // Only a changed value marks the profile dirty.
    void SetStep(std::string step) { Set(_step, std::optional<std::string>(std::move(step))); }

    const CustomRecordList& CustomRecords() const { return _customRecords; }
    // Appends (null is ignored) and marks the profile dirty.
    void AddCustomRecord(std::shared_ptr<ITutorialCustomRecord> record);
    // Removes that object; a record not in the list changes nothing.
    void RemoveCustomRecord(const std::shared_ptr<ITutorialCustomRecord>& record);

    template <class V>
    void Describe(V& v) {
        v("step", _step);
        if constexpr (V::IsReading) {
            v("customRecords", _customRecords, Core::Json::Polymorph);
        } else {
            if (!_customRecords.empty()) v("customRecords", _customRecords, Core::Json::Polymorph);
        }
    }

private:
    std::optional<std::string> _step;
    CustomRecordList _customRecords;
};

}  // namespace Game::Tutorial
