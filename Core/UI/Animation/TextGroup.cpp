/*
 * Keeps a group of labels at one font size by fitting the longest text and copying its size to the
 * rest. Waking gathers the size bounds from the labels. Each refresh then measures the texts and,
 * when a different label has become the longest, fits that one and marks the group dirty, which
 * triggers the copy. The order matters, since the copy uses the size the check has just found.
 */
#include "Core/UI/Animation/TextGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Core::UI {

namespace {

// Code points, not bytes: a label in Cyrillic or Japanese is as long as it reads.
int CodePoints(std::string_view text) {
    // In UTF-8 a continuation byte has the top bits 10, so counting the other bytes counts code
    // points: a two-byte letter counts once.
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

}  // namespace

int TextGroup::Measure(std::string_view text, ResizePattern pattern) {
    switch (pattern) {
        case ResizePattern::AllCharacters:
            return CodePoints(text);
        case ResizePattern::IgnoreRichText: {
            std::string plain;
            plain.reserve(text.size());
            for (std::size_t i = 0; i < text.size(); ++i) {
                // A tag is dropped from its opening to its closing bracket, so "<b>Hi</b>"
                // measures 2. A '<' with no '>' after it is ordinary text and is counted.
                if (text[i] == '<') {
                    const auto close = text.find('>', i);
                    if (close != std::string_view::npos) {
                        i = close;
                        continue;
                    }
                }
                plain.push_back(text[i]);
            }
            return CodePoints(plain);
        }
    }
    throw std::out_of_range("Unknown text group pattern: " + std::to_string(static_cast<int>(pattern)));
}

void TextGroup::CollectChildComponents() {
    _labels = GetComponentsInChildren<Engine::UI::Text>(true);
}

void TextGroup::Awake() {
    // The bounds start inverted so that the first living label replaces both. They are read only
    // here, so labels assigned later do not widen them.
    _minSize = std::numeric_limits<float>::max();
    _maxSize = std::numeric_limits<float>::lowest();
    for (const auto& label : _labels) {
        if (!Engine::Scene::IsAlive(label)) continue;
        _minSize = std::min(_minSize, static_cast<float>(label->AutoSizeMin()));
        _maxSize = std::max(_maxSize, static_cast<float>(label->AutoSizeMax()));
    }
}

void TextGroup::Refresh() {
    if (!IsActiveAndEnabled()) return;
    Check();
    if (_isDirty) {
        CopySizes();
        _isDirty = false;
    }
}

void TextGroup::Check() {
    if (_labels.empty()) return;
    int master = 0;
    // Starting below zero lets an empty text become the master. The strict comparison below gives
    // a tie to the earlier label, which keeps the choice stable.
    int longest = -1;
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        if (!Engine::Scene::IsAlive(_labels[i])) continue;
        const int length = Measure(_labels[i]->GetText(), _pattern);
        if (length > longest) {
            longest = length;
            master = static_cast<int>(i);
        }
    }
    if (master == _currentIndex) return;
    const auto count = static_cast<int>(_labels.size());
    // The list may have been replaced by a shorter one since the last check, so the old index is
    // tested before it is used.
    if (_currentIndex >= 0 && _currentIndex < count && Engine::Scene::IsAlive(_labels[_currentIndex])) {
        auto& previous = *_labels[_currentIndex];
        previous.SetAutoSize(false, previous.AutoSizeMin(), previous.AutoSizeMax());
    }
    _currentIndex = master;
    auto& label = _labels[master];
    if (!Engine::Scene::IsAlive(label)) return;
    label->SetAutoSize(true, static_cast<int>(_minSize), static_cast<int>(_maxSize));
    // Fitted now rather than when it is drawn, so the others take the size this frame.
    _masterSize = FitMaster(*label);
    _isDirty = true;
}

void TextGroup::CopySizes() {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        if (static_cast<int>(i) == _currentIndex || !Engine::Scene::IsAlive(_labels[i])) continue;
        auto& label = *_labels[i];
        // Auto-sizing is switched off first, so that the copied size is the one that counts.
        label.SetAutoSize(false, label.AutoSizeMin(), label.AutoSizeMax());
        label.SetFontSize(_masterSize);
    }
}

int TextGroup::FitMaster(Engine::UI::Text& master) const {
    const int keep = master.FontSize();
    const auto rect = master.GetRectTransform();
    // Binary search over whole sizes, which relies on a larger size never fitting where a smaller
    // one does not. Between 10 and 40 it tries 25 and, if that fits, 33. If nothing fits, the
    // lower bound is returned.
    int lo = std::max(1, static_cast<int>(_minSize));
    int hi = std::max(lo, static_cast<int>(_maxSize));
    int best = lo;
    if (!rect) return best;
    const float width = rect->Width();
    const float height = rect->Height();
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        master.SetFontSize(mid);
        const auto size = master.PreferredSize();
        // A wrapping label is tested only for its height at the rect's width; otherwise both
        // dimensions must fit. Half a unit of slack absorbs rounding.
        const bool fits = master.Wrap() ? master.PreferredHeightFor(width) <= height + 0.5f
                                        : size.x <= width + 0.5f && size.y <= height + 0.5f;
        if (fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The search writes its trial sizes into the label itself, so the original size is put back.
    master.SetFontSize(keep);
    return best;
}

}  // namespace Core::UI
