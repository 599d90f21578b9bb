#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Container/ContainerDetail.h"
#include "Engine/Container/ContainerException.h"

namespace Engine::Container {

// A committed single-instance binding; see Container::Bind.
class SingleBinding {
public:
    SingleBinding(Container& container, std::shared_ptr<detail::Provider> provider)
        : _container(&container), _provider(std::move(provider)) {}

    // Eager: the object is made by ResolveRoots (at once when the container has already
    // resolved its roots) instead of on first resolve.
    SingleBinding& NonLazy() {
        if (_provider) detail::MakeEager(*_container, _provider);
        return *this;
    }

private:
    Container* _container;
    std::shared_ptr<detail::Provider> _provider;
};

namespace detail {

template <class TConcrete, class... TContracts>
class BindingBase {
protected:
    BindingBase(Container& container, BindRequest request)
        : _container(&container), _request(std::move(request)) {}

    // Checked on commit only: Bind<IFoo, Foo>() names its class with To<Foo>() afterwards.
    void SetTypes() {
        static_assert((std::is_convertible_v<TConcrete*, TContracts*> && ...),
                      "the bound class must publicly derive from every contract");
        _request.concrete = &TypeOf<TConcrete>();
        _request.contracts = {ContractSpec{&typeid(TContracts), &CastTo<TConcrete, TContracts>}...};
    }

    SingleBinding CommitSingle(bool shared) {
        SetTypes();
        _request.single = true;
        _request.sharedSingle = shared;
        return SingleBinding(*_container, Commit(*_container, std::move(_request)));
    }

    void CommitTransient() {
        SetTypes();
        _request.single = false;
        Commit(*_container, std::move(_request));
    }

    Container* _container;
    BindRequest _request;
};

}  // namespace detail

// The object of a factory binding: made by the factory, then injected by the container.
template <class TConcrete, class... TContracts>
class FactoryBindingBuilder : detail::BindingBase<TConcrete, TContracts...> {
    using Base = detail::BindingBase<TConcrete, TContracts...>;

public:
    FactoryBindingBuilder(Container& container, detail::BindRequest request)
        : Base(container, std::move(request)) {}

    // The factory runs once; every contract yields its object.
    SingleBinding AsSingle() && { return this->CommitSingle(false); }
    // The factory runs on every resolve.
    void AsTransient() && { this->CommitTransient(); }
};

// Collects one bind statement; a terminal call (AsSingle, AsTransient, FromInstance, or
// FromFactory(...).AsSingle/AsTransient) commits it. Contracts are the types given to Bind; the
// bound class is the first of them unless To names another.
template <class TConcrete, class... TContracts>
class BindingBuilder : detail::BindingBase<TConcrete, TContracts...> {
    using Base = detail::BindingBase<TConcrete, TContracts...>;

public:
    BindingBuilder(Container& container, detail::BindRequest request = {})
        : Base(container, std::move(request)) {}

    // The class that is made (or given) for these contracts.
    template <class T>
    [[nodiscard]] BindingBuilder<T, TContracts...> To() && {
        return BindingBuilder<T, TContracts...>(*this->_container, std::move(this->_request));
    }

    // Resolved only by this identifier ("CameraUI"); an empty id is the unnamed binding.
    // (The id is moved: the value-parameter check misreads the dependent member.)
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    [[nodiscard]] BindingBuilder&& WithId(std::string id) && {
        this->_request.id = std::move(id);
        return std::move(*this);
    }

    // Skips each contract (with this id) that this container already binds.
    [[nodiscard]] BindingBuilder&& IfNotBound() && {
        this->_request.ifNotBound = true;
        return std::move(*this);
    }

    // One object for every contract, made with its default constructor on first resolve. Every
    // AsSingle of the same class and id in one container shares that object.
    SingleBinding AsSingle() && {
        SetDefaultMake();
        return this->CommitSingle(true);
    }

    // A new object on every resolve.
    void AsTransient() && {
        SetDefaultMake();
        this->CommitTransient();
    }

    // An existing object for every contract. The container neither injects nor disposes it:
    // whoever made it does.
    void FromInstance(std::shared_ptr<TConcrete> instance) && {
        this->_request.instance = std::move(instance);
        this->CommitSingle(false);
    }

    // The factory builds the object (it may resolve from the container it is given); the
    // container then injects it, runs its hooks and takes on its roles as for a made object, so
    // the factory uses std::make_shared, not Instantiate (which would inject it twice).
    [[nodiscard]] FactoryBindingBuilder<TConcrete, TContracts...> FromFactory(
        std::function<std::shared_ptr<TConcrete>(Container&)> factory) && {
        if (!factory) throw ContainerException("FromFactory needs a factory");
        this->_request.make = [factory = std::move(factory)](Container& container) -> std::shared_ptr<void> {
            return factory(container);
        };
        return FactoryBindingBuilder<TConcrete, TContracts...>(*this->_container, std::move(this->_request));
    }

private:
    template <class, class...>
    friend class BindingBuilder;

    void SetDefaultMake() {
        static_assert(std::is_default_constructible_v<TConcrete> && !std::is_abstract_v<TConcrete>,
                      "bind a default-constructible class, a factory or an instance");
        this->_request.make = [](Container&) -> std::shared_ptr<void> {
            return std::make_shared<TConcrete>();
        };
    }
};

}  // namespace Engine::Container
