#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Game::CoreKernel::AnimationsGraph {

// A model that has a view on the board.
class IGraphModel {
public:
    virtual ~IGraphModel() = default;
    virtual int ID() const = 0;
};

class IGraphViewFormat {
public:
    virtual ~IGraphViewFormat() = default;
    virtual std::string Format(const IGraphModel& model) const = 0;
};

// What processes and restrictions are given.
class IGraphDataContext {
public:
    virtual ~IGraphDataContext() = default;
};

class IBoardComponent {
public:
    virtual ~IBoardComponent() = default;
};

// A cast of a value to a type it does not have.
class InvalidCastException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The base of every view the graph's animations are given.
class GraphObjectView : public Engine::Scene::Component {
public:
    virtual Engine::Tasks::Task<> Initialize(std::shared_ptr<IGraphModel> model) = 0;
    virtual void UpdateView(const IGraphViewFormat& /*format*/) {}
    virtual std::type_index GetModelType() const { return typeid(IGraphModel); }
};

// A view of one model type.
template <class TModel>
class ObjectView : public GraphObjectView {
public:
    const std::shared_ptr<TModel>& Model() const { return _model; }
    void SetModel(std::shared_ptr<TModel> model) { _model = std::move(model); }

    // Throws InvalidCastException for a model of another type.
    Engine::Tasks::Task<> Initialize(std::shared_ptr<IGraphModel> model) override {
        auto typed = std::dynamic_pointer_cast<TModel>(model);
        if (model && !typed) throw InvalidCastException("The model is not of the view's model type.");
        _model = std::move(typed);
        return OnInitialize();
    }
    std::type_index GetModelType() const override { return typeid(TModel); }

protected:
    virtual Engine::Tasks::Task<> OnInitialize() { return Engine::Tasks::CompletedTask(); }

private:
    std::shared_ptr<TModel> _model;
};

}  // namespace Game::CoreKernel::AnimationsGraph
