#pragma once

#include <functional>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

// A stepper over a value of type T: the panel offers Steps (often none) and hands the new
// value to Execute; Handler decides the value that is kept.
template <class T>
class Increment : public CheatItem {
public:
    using ValueHandler = std::function<T(T)>;

    CheatAction Execute(const CheatData& data) override {
        SetValue(Handler(std::get<T>(data)));
        return Action;
    }

    const T& Value() const { return _value; }
    // A different value is stored and then reported through OnValueChange.
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        if (OnValueChange) OnValueChange();
    }

    ValueHandler Handler;
    std::vector<T> Steps;
    CheatAction Action = CheatAction::None;
    std::function<void()> OnValueChange;

protected:
    Increment(T value, ValueHandler handler, std::vector<T> steps)
        : Handler(std::move(handler)), Steps(std::move(steps)) {
        SetValue(std::move(value));
    }

private:
    T _value{};
};

class IncrementInt : public Increment<int> {
public:
    IncrementInt(int value, ValueHandler handler, std::vector<int> steps = {})
        : Increment(value, std::move(handler), std::move(steps)) {}
    std::string_view Template() const override { return "IncrementInt"; }
};

class IncrementFloat : public Increment<float> {
public:
    IncrementFloat(float value, ValueHandler handler, std::vector<float> steps = {})
        : Increment(value, std::move(handler), std::move(steps)) {}
    std::string_view Template() const override { return "IncrementFloat"; }
};

}  // namespace Core::Admin
