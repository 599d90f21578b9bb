#pragma once

#include <any>
#include <exception>
#include <memory>
#include <utility>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/UI/Lists/IListViewComponent.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

class ListView;

// An element of a list view: made from a template, it remembers that template's key, and
// draws its model in an initialization that ends when the element is destroyed or the
// caller cancels. ListViewComponent<TModel> keeps the typed model.
template <class TModel = void>
class ListViewComponent;

template <>
class ListViewComponent<void> : public Engine::Scene::Component, public IListViewComponent {
public:
    ~ListViewComponent() override;

    // The key of the template the list made this element from; for an element placed
    // beforehand, its reference's key.
    Core::Common::AssetKey AssetKey() const;
    // The template an element placed beforehand under a list was made from.
    void SetReference(Core::Common::TemplateReference reference) { _reference = std::move(reference); }
    const Core::Common::TemplateReference& Reference() const { return _reference; }

    virtual Engine::Tasks::Task<> Initialize(std::any model, Engine::Tasks::CancellationToken token);

    // Editing-time upkeep: forgets the reference.
    void FixReference();

protected:
    virtual Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) = 0;
    virtual void OnDestroyed() {}
    virtual void OnValidated() {}

    void OnDestroy() override;

private:
    friend class ListView;
    void SetAssetKey(Core::Common::AssetKey key) { _assetKey = std::move(key); }

    Core::Common::TemplateReference _reference;
    Core::Common::AssetKey _assetKey;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _cancellation;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _lifetime =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

template <class TModel>
class ListViewComponent : public ListViewComponent<void> {
public:
    const TModel& Model() const { return _model; }
    // Starts an initialization with the model and does not wait for it.
    void SetModel(TModel model) { Initialize(std::any(std::move(model)), {}).Forget(); }

    // A model of another type fails with std::bad_any_cast.
    Engine::Tasks::Task<> Initialize(std::any model, Engine::Tasks::CancellationToken token) override {
        try {
            _model = std::any_cast<TModel>(std::move(model));
        } catch (const std::bad_any_cast&) {
            return Engine::Tasks::FromException<void>(std::current_exception());
        }
        return ListViewComponent<void>::Initialize({}, std::move(token));
    }

protected:
    void OnDestroy() override {
        ListViewComponent<void>::OnDestroy();
        _model = TModel{};
    }

private:
    TModel _model{};
};

}  // namespace Core::UI
