/*
 * Lets a test script the random source and then check the log: the overrides append a label to
 * calls before they take a value from the front of a queue, while NextUInt returns a fixed
 * constant and uses no queue.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Random/IRandom.h"

// Records every draw in order and answers from scripted queues; an empty queue answers
// the lower bound (integers) or 0 (reals).
class ScriptedRandom : public Engine::Random::IRandom {
public:
    std::deque<int> ints;
    std::deque<float> values;
    std::deque<double> doubles;
    std::vector<std::string> calls;

    std::uint32_t NextUInt() override {
        calls.push_back("bits");
        return 0x12345678u;
    }
    int Range(int min, int maxExclusive) override {
        calls.push_back(fmt::format("int[{},{})", min, maxExclusive));
        if (ints.empty()) return min;
        // Returned as scripted, without a check against the bounds.
        const int value = ints.front();
        ints.pop_front();
        return value;
    }
    float Value() override {
        calls.push_back("value");
        return Pop(values);
    }
    float Range(float min, float max) override {
        calls.push_back(fmt::format("real[{},{}]", min, max));
        // Shares its queue with Value and reads the entry as a fraction: 0.25 with bounds 2 and 6
        // gives 3.
        return min + (max - min) * Pop(values);
    }
    double NextDouble() override {
        calls.push_back("double");
        if (doubles.empty()) return 0.0;
        const double value = doubles.front();
        doubles.pop_front();
        return value;
    }

private:
    static float Pop(std::deque<float>& queue) {
        if (queue.empty()) return 0.f;
        const float value = queue.front();
        queue.pop_front();
        return value;
    }
};
