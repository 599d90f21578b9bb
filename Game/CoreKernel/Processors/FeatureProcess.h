#pragma once

#include <memory>
#include <string>

#include "Game/CoreKernel/AnimationsGraph/Injection/GraphViews.h"
#include "Game/CoreKernel/Processors/ObjectData/FeatureProcessType.h"
#include "Game/CoreKernel/Processors/ProcessingContext.h"
#include "Game/CoreKernel/Processors/ProcessingMode.h"

namespace Game::CoreKernel::AnimationsGraph {
class GraphAnimationBuilder;
class IGraphViewContext;
}  // namespace Game::CoreKernel::AnimationsGraph

namespace Game::CoreKernel::Processors {

using AnimationsGraph::GraphAnimationBuilder;
using AnimationsGraph::IGraphDataContext;
using AnimationsGraph::IGraphViewContext;

// The half of a process that changes the model.
class DataProcess {
public:
    virtual ~DataProcess() = default;
    virtual void Process(ProcessingContext& context) = 0;
    virtual void Reverse(ProcessingContext& context) = 0;

    Processors::Mode Mode = Processors::Mode::Gameplay;
    std::shared_ptr<IGraphDataContext> DataContext;
    // Set when the run must drop the undo history.
    bool Cleanup = false;
};

// The half of a process that adds animations to the run's animation builder (null when the
// processor has no animation controller).
class ViewProcess {
public:
    virtual ~ViewProcess() = default;
    virtual void Process(GraphAnimationBuilder* builder, DataProcess* data) {
        (void)builder, (void)data;
        _reverse = false;
    }
    virtual void Reverse(GraphAnimationBuilder* builder, DataProcess* data) {
        (void)builder, (void)data;
        _reverse = true;
    }

    // The name that the process type's naming function gives the model, or the default.
    std::string GetAnimationName(const std::shared_ptr<ILevelObject>& model,
                                 const std::string& defaultValue) const;

    ObjectData::FeatureProcessType ProcessType = ObjectData::FeatureProcessType::Admin;
    IGraphViewContext* ViewContext = nullptr;

protected:
    bool _reverse = false;
};

// A view half over data processes of class T; a data process of another class is a cast error.
template <class T>
class ViewProcessOf : public ViewProcess {
public:
    void Process(GraphAnimationBuilder* builder, DataProcess* data) final {
        ViewProcess::Process(builder, data);
        ProcessView(builder, Cast(data));
    }
    void Reverse(GraphAnimationBuilder* builder, DataProcess* data) final {
        ViewProcess::Reverse(builder, data);
        ReverseView(builder, Cast(data));
    }

protected:
    virtual void ProcessView(GraphAnimationBuilder* builder, T* data) = 0;
    virtual void ReverseView(GraphAnimationBuilder* builder, T* data) = 0;

private:
    static T* Cast(DataProcess* data) {
        T* typed = dynamic_cast<T*>(data);
        if (data && !typed)
            throw AnimationsGraph::InvalidCastException(
                "The data process is not of the view process's class.");
        return typed;
    }
};

// A process: its data half (may be missing) and its view half (missing when views are off).
class FeatureProcess {
public:
    FeatureProcess(std::shared_ptr<Processors::DataProcess> data,
                   std::shared_ptr<Processors::ViewProcess> view)
        : DataProcess(std::move(data)), ViewProcess(std::move(view)) {}

    bool Cleanup() const { return DataProcess && DataProcess->Cleanup; }

    std::shared_ptr<Processors::DataProcess> DataProcess;
    std::shared_ptr<Processors::ViewProcess> ViewProcess;
};

}  // namespace Game::CoreKernel::Processors
