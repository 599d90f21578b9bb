#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Json/JsonConverterStringEnum.h"
#include "Core/Quorrel/QuorrelStatus.h"

namespace Core::Quorrel {

// One A/B test of the player, with the cohort the player is in.
class ABTest {
public:
    ABTest() = default;
    ABTest(std::optional<std::string> id, std::optional<std::string> cohort,
           std::optional<std::vector<std::string>> cohorts, QuorrelStatus status)
        : _id(std::move(id)), _cohort(std::move(cohort)), _cohorts(std::move(cohorts)), _status(status) {}

    const std::optional<std::string>& ID() const { return _id; }
    // None while the player is not assigned.
    const std::optional<std::string>& Cohort() const { return _cohort; }
    const std::optional<std::vector<std::string>>& Cohorts() const { return _cohorts; }
    QuorrelStatus Status() const { return _status; }

    // ID + ":" + Cohort ("t1:" without a cohort).
    std::string ToString() const { return _id.value_or("") + ":" + _cohort.value_or(""); }

    template <class V>
    void Describe(V& v) {
        v("id", _id);
        v("cohort", _cohort);
        v("cohorts", _cohorts);
        v("status", _status, Core::Json::StringEnum);
    }

private:
    std::optional<std::string> _id;
    std::optional<std::string> _cohort;
    std::optional<std::vector<std::string>> _cohorts;
    QuorrelStatus _status = QuorrelStatus::ACTIVE;
};

}  // namespace Core::Quorrel
