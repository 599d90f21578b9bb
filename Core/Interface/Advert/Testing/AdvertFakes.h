/*
 * Test doubles that let a test script ad placements and serve them by id. The test keeps the
 * pointer that Add returns while the code under test gets the same object from TryGetPlacement, so
 * a later change to its status or result is seen on the next call. Watch either answers at once or
 * parks a completion source for Finish to complete, and Display and Watch leave counts for the
 * test to check.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Interface/Advert/AdvertType.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Advert::Testing {

// A placement the test drives: ready while its status is Ready; a watch answers `result` at
// once, or, while `holds`, waits until the test calls Finish.
class ScriptedPlacement : public IAdvertPlacement {
public:
    explicit ScriptedPlacement(std::string id, Advert::AdvertType type = Advert::AdvertType::Rewarded)
        : _id(std::move(id)), _type(type) {}

    const std::string& ID() const override { return _id; }
    Advert::AdvertType AdvertType() const override { return _type; }
    bool IsReady() const override { return status == AdvertStatus::Ready; }
    bool IsReady(AdvertStatus& out) const override {
        out = status;
        return IsReady();
    }
    void Display(AdvertStatus shown) override {
        ++displays;
        displayed.push_back(shown);
    }
    Engine::Tasks::Task<AdvertResult> Watch() override {
        // Counted before anything else, whatever the status: Watch does not check that the
        // placement is ready.
        ++watches;
        if (!holds) return Engine::Tasks::FromResult(result);
        // One held watch is tracked at a time; Finish reaches only the latest source.
        pending = std::make_shared<Engine::Tasks::CompletionSource<AdvertResult>>();
        return pending->Task();
    }
    // Answers the watch in progress.
    void Finish(AdvertResult answer) {
        // The move empties pending before the result is set, so a continuation that starts another
        // held watch keeps its new source. With no watch held, this does nothing.
        if (auto source = std::move(pending)) source->TrySetResult(answer);
    }

    AdvertStatus status = AdvertStatus::Ready;
    AdvertResult result = AdvertResult::Success;
    bool holds = false;
    int displays = 0;
    std::vector<AdvertStatus> displayed;
    int watches = 0;
    std::shared_ptr<Engine::Tasks::CompletionSource<AdvertResult>> pending;

private:
    std::string _id;
    Advert::AdvertType _type;
};

// The placements the test registered, by id.
class PlacementTable : public IAdvertManager {
public:
    bool TryGetPlacement(const std::string& id, std::shared_ptr<IAdvertPlacement>& placement) const override {
        const auto found = placements.find(id);
        if (found == placements.end()) return false;
        placement = found->second;
        return true;
    }
    std::shared_ptr<ScriptedPlacement> Add(const std::string& id) {
        auto placement = std::make_shared<ScriptedPlacement>(id);
        // Adding an id again replaces the earlier placement in the table.
        placements[id] = placement;
        return placement;
    }

    std::map<std::string, std::shared_ptr<IAdvertPlacement>> placements;
};

}  // namespace Core::Interface::Advert::Testing
