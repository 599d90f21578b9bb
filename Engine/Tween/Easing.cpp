#include "Engine/Tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Engine::Tween {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Integer powers by multiplication: cheaper than std::pow on every tween step.
constexpr float P2(float x) {
    return x * x;
}
constexpr float P3(float x) {
    return x * x * x;
}
constexpr float P4(float x) {
    return P2(x) * P2(x);
}
constexpr float P5(float x) {
    return P4(x) * x;
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

constexpr std::array<std::pair<Ease, std::string_view>, 32> Names{{
    {Ease::Default, "Default"},       {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float t, float s) {
    if (std::isnan(t)) t = 0.f;
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * Pi / 2.f);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.f);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.f) / 2.f;
        case Ease::InQuad:
            return t * t;
        case Ease::Default:
        case Ease::OutQuad:
            return t * (2.f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.f * t * t : 1.f - P2(-2.f * t + 2.f) / 2.f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - P3(1.f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : 1.f - P3(-2.f * t + 2.f) / 2.f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.f - P4(1.f - t);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.f * P4(t) : 1.f - P4(-2.f * t + 2.f) / 2.f;
        case Ease::InQuint:
            return P5(t);
        case Ease::OutQuint:
            return 1.f - P5(1.f - t);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.f * P5(t) : 1.f - P5(-2.f * t + 2.f) / 2.f;
        case Ease::InExpo:
            return t == 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo:
            return t == 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            if (t == 0.f || t == 1.f) return t;
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f
                            : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - P2(-2.f * t + 2.f)) + 1.f) / 2.f;
        case Ease::InElastic: {
            if (t == 0.f || t == 1.f) return t;
            constexpr float c4 = 2.f * Pi / 3.f;
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * c4);
        }
        case Ease::OutElastic: {
            if (t == 0.f || t == 1.f) return t;
            constexpr float c4 = 2.f * Pi / 3.f;
            return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * c4) + 1.f;
        }
        case Ease::InOutElastic: {
            if (t == 0.f || t == 1.f) return t;
            constexpr float c5 = 2.f * Pi / 4.5f;
            return t < 0.5f
                       ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c5)) / 2.f
                       : (std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c5)) / 2.f + 1.f;
        }
        case Ease::InBack:
            return (s + 1.f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (s + 1.f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            return t < 0.5f ? (P2(2.f * t) * ((s2 + 1.f) * 2.f * t - s2)) / 2.f
                            : (P2(2.f * t - 2.f) * ((s2 + 1.f) * (t * 2.f - 2.f) + s2) + 2.f) / 2.f;
        }
        case Ease::InBounce:
            return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    return t;
}

std::string_view Easing::Name(Ease ease) {
    for (auto& [value, name] : Names)
        if (value == ease) return name;
    return "Default";
}

bool Easing::TryParse(std::string_view name, Ease& out) {
    for (auto& [value, text] : Names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace Engine::Tween
