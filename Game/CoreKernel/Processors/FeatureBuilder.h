/*
 * Turns the PrepareForBuild and InitializeData of a concrete builder into finished FeatureProcess
 * objects. Build first asks PrepareForBuild; a refusal returns null, otherwise BuildFeatureProcess
 * creates or reuses the two halves and has the data half filled. Mode, settings and the contexts
 * given to Initialize must be in place before Build, because they are copied into the halves when
 * these are created.
 */
#pragma once

#include <memory>

#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/Processors/BuilderContracts.h"

namespace Game::CoreKernel::Processors {

// The base of a feature's builders: makes a data process (TData) and a view process (TView) per
// build; in Simulate mode it keeps one process without a view half and fills it again on every
// build, so that simulations do not allocate.
template <class TData, class TView, class TAttr>
class FeatureBuilder : public virtual IFeatureBuilder {
public:
    void Inject(Engine::Container::Injector& injector) { Context = injector.TryGet<IPlayContext>(); }

    Processors::Mode Mode() const override { return _mode; }
    void SetMode(Processors::Mode mode) override { _mode = mode; }
    const std::shared_ptr<const BaseProcessBuilderAttribute>& Settings() const override {
        return _settingsBase;
    }
    // A record of the wrong class throws before either field changes, so the old settings survive.
    // Null is accepted and clears both. The base-typed field exists because Settings returns a
    // reference to it.
    void SetSettings(std::shared_ptr<const BaseProcessBuilderAttribute> settings) override {
        auto typed = std::dynamic_pointer_cast<const TAttr>(settings);
        if (settings && !typed)
            throw AnimationsGraph::InvalidCastException(
                "The settings record is not of the builder's record class.");
        _settings = std::move(typed);
        _settingsBase = std::move(settings);
    }
    void Initialize(std::shared_ptr<IGraphDataContext> dataContext, IGraphViewContext* viewContext) override {
        DataContext = std::move(dataContext);
        ViewContext = viewContext;
        // The cached data half holds the former data context, so the next simulation must create a
        // new one.
        CachedProcess = nullptr;
    }
    const std::shared_ptr<const TAttr>& TypedSettings() const { return _settings; }

    std::shared_ptr<IPlayContext> Context;
    // BuilderModule looks for this public field by name and fills it before it injects the
    // builder; NewView then uses it to inject views.
    std::shared_ptr<Engine::Container::Container> Container;
    std::shared_ptr<FeatureProcess> CachedProcess;
    std::shared_ptr<IGraphDataContext> DataContext;
    IGraphViewContext* ViewContext = nullptr;

protected:
    // Fills a data process for the next run.
    virtual void InitializeData(TData& data) = 0;

    std::shared_ptr<FeatureProcess> BuildFeatureProcess(bool disableView) {
        if (_mode == Processors::Mode::Simulate) {
            if (!CachedProcess) CachedProcess = std::make_shared<FeatureProcess>(NewData(), nullptr);
            // The cached object still holds the values of the last simulation, so InitializeData
            // must reset each field that a run changes, Cleanup included. disableView plays no
            // part in this branch.
            InitializeData(static_cast<TData&>(*CachedProcess->DataProcess));
            return CachedProcess;
        }
        auto data = NewData();
        InitializeData(*data);
        std::shared_ptr<ViewProcess> view;
        if (!disableView) view = NewView();
        return std::make_shared<FeatureProcess>(std::move(data), std::move(view));
    }

private:
    std::shared_ptr<TData> NewData() const {
        auto data = std::make_shared<TData>();
        data->Mode = _mode;
        data->DataContext = DataContext;
        return data;
    }
    std::shared_ptr<TView> NewView() const {
        auto view = std::make_shared<TView>();
        if (Container) Container->Inject(view);
        view->ViewContext = ViewContext;
        view->ProcessType = _settings ? _settings->Type : ObjectData::FeatureProcessType::Admin;
        return view;
    }

    Processors::Mode _mode = Processors::Mode::Gameplay;
    std::shared_ptr<const TAttr> _settings;
    std::shared_ptr<const BaseProcessBuilderAttribute> _settingsBase;
};

// Both bases share one IFeatureBuilder through virtual inheritance, which lets the overrides in
// FeatureBuilder satisfy the pure functions of the interface.
template <class TData, class TView>
class FeatureProcessBuilder : public FeatureBuilder<TData, TView, ProcessBuilderAttribute>,
                              public IFeatureProcessBuilder {
public:
    std::shared_ptr<FeatureProcess> Build(const std::shared_ptr<ILevelObject>& levelObject,
                                          bool disableView) override {
        if (!PrepareForBuild(levelObject)) return nullptr;
        return this->BuildFeatureProcess(disableView);
    }

protected:
    virtual bool PrepareForBuild(const std::shared_ptr<ILevelObject>& levelObject) = 0;
};

template <class TData, class TView>
class FeaturePostProcessBuilder : public FeatureBuilder<TData, TView, PostProcessBuilderAttribute>,
                                  public IFeaturePostProcessBuilder {
public:
    std::shared_ptr<FeatureProcess> Build(ProcessingContext& context, bool disableView) override {
        if (!PrepareForBuild(context)) return nullptr;
        return this->BuildFeatureProcess(disableView);
    }

protected:
    // Asked again in each post-process step, so it must turn false once nothing is left to do, or
    // the processor's step budget runs out.
    virtual bool PrepareForBuild(ProcessingContext& context) = 0;
};

template <class TData, class TView>
class FeatureAutoProcessBuilder : public FeatureBuilder<TData, TView, AutoProcessBuilderAttribute>,
                                  public IFeatureAutoProcessBuilder {
public:
    std::shared_ptr<FeatureProcess> Build(ProcessingContext& context, bool disableView) override {
        if (!PrepareForBuild(context)) return nullptr;
        return this->BuildFeatureProcess(disableView);
    }

protected:
    // The context of an automatic run carries no target object, so an override has to find its
    // work elsewhere.
    virtual bool PrepareForBuild(ProcessingContext& context) = 0;
};

}  // namespace Game::CoreKernel::Processors
