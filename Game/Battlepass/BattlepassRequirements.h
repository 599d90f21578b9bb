#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "Core/Common/Time/Period.h"
#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementCheckerBase.h"
#include "Game/Battlepass/BattlepassRecord.h"

namespace Game::Battlepass {

class BattlepassTimer;

// Where the requirements find the running pass of a configuration: its timer (with its
// record), or null when none runs.
class IBattlepassRuns {
public:
    virtual ~IBattlepassRuns() = default;
    virtual std::shared_ptr<BattlepassTimer> RunningTimer(const BattlepassReference& reference) const = 0;
};

// A requirement about one pass: which pass, and what its running record must satisfy.
class IRequirementBattlepass {
public:
    virtual ~IRequirementBattlepass() = default;
    virtual const BattlepassReference& Reference() const = 0;
    virtual bool Predicate(const BattlepassRecord& record) const = 0;
};

template <class T>
class RequirementBattlepassBase : public Core::Requirements::Requirement<T>, public IRequirementBattlepass {
public:
    const BattlepassReference& Reference() const override { return _reference; }
    void SetReference(BattlepassReference reference) { _reference = std::move(reference); }

    template <class V>
    void Describe(V& v) {
        Core::Requirements::Requirement<T>::Describe(v);
        v("Reference", _reference);
    }

private:
    BattlepassReference _reference;
};

// A running pass that has not completed.
class RequirementBattlepassActive final : public RequirementBattlepassBase<bool> {
public:
    bool Predicate(const BattlepassRecord& record) const override { return record.CompleteTimestamp() < 1; }
};

// Seconds since the running pass's screen was last shown (the whole clock without a run).
class RequirementBattlepassDisplayTimeout final : public RequirementBattlepassBase<std::int64_t> {
public:
    bool Predicate(const BattlepassRecord&) const override { return true; }
};

// The running pass's countdown, 0 without a run.
class RequirementBattlepassCountdown final : public RequirementBattlepassBase<std::int64_t> {
public:
    bool Predicate(const BattlepassRecord&) const override { return true; }
};

// A running pass whose screen was shown within the period.
class RequirementBattlepassDisplayPeriod final : public RequirementBattlepassBase<bool> {
public:
    bool Predicate(const BattlepassRecord& record) const override;
    Core::Common::Period Period() const { return _period; }
    void SetPeriod(Core::Common::Period period) { _period = period; }

    template <class V>
    void Describe(V& v) {
        RequirementBattlepassBase::Describe(v);
        v("Period", _period);
    }

private:
    Core::Common::Period _period = Core::Common::Period::Undefined;
};

// Answers the four season-pass requirements from the running passes.
class BattlepassRequirementChecker final
    : public Core::Requirements::RequirementCheckerBase<
          RequirementBattlepassActive, RequirementBattlepassDisplayTimeout, RequirementBattlepassCountdown,
          RequirementBattlepassDisplayPeriod> {
public:
    // The requirement classes and this checker; idempotent.
    static void Register();

    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;
    void Dispose() override;

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    // The running timer whose record passes the requirement's predicate, or null.
    std::shared_ptr<BattlepassTimer> Counted(const IRequirementBattlepass& requirement) const;
    std::int64_t SinceDisplay(const IRequirementBattlepass& requirement) const;

    std::shared_ptr<IBattlepassRuns> _runs;
};

}  // namespace Game::Battlepass
