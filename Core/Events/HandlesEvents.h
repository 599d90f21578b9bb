#pragma once

#include <type_traits>

#include "Core/Events/HandlerClass.h"
#include "Core/Events/IEventHandlerOwner.h"

namespace Core::Events {

// Base through which a class gets event handlers: it declares only its own in a static
// DeclareHandlers(HandlerTable<Self>&); those of Base (itself derived through HandlesEvents) are
// registered first.
//
//     class Counter : public IInjectable, public HandlesEvents<Counter> { ... };
//     class CoinCounter : public HandlesEvents<CoinCounter, Counter> { ... };
//
// Base's constructors are inherited.
template <class Self, class Base = void>
class HandlesEvents : public Base {
    static_assert(std::is_base_of_v<IEventHandlerOwner, Base>,
                  "Base must itself be derived through HandlesEvents");

public:
    using Base::Base;
    using EventHandlerSelf = Self;
    using EventHandlerBase = Base;

    const HandlerClass& EventHandlerClass() const override { return HandlerClass::Of<Self>(); }
};

template <class Self>
class HandlesEvents<Self, void> : public IEventHandlerOwner {
public:
    using EventHandlerSelf = Self;
    using EventHandlerBase = void;

    const HandlerClass& EventHandlerClass() const override { return HandlerClass::Of<Self>(); }
};

}  // namespace Core::Events
