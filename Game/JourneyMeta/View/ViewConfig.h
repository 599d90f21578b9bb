#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/JourneyMeta/View/CellViewType.h"

namespace Game::JourneyMeta::View {

// One cell kind's template (a template address).
struct CellConfig {
    int ViewType = 0;
    std::string Template;

    CellViewType Type() const { return static_cast<CellViewType>(ViewType); }

    template <class V>
    void Describe(V& v) {
        v("ViewType", ViewType);
        v("Template", Template);
    }
};

// The journey map's configuration asset. Templates are template addresses; an empty one is
// "none". Fields marked unread are kept so that the asset reads as written.
class ViewConfig {
public:
    static constexpr const char* Address = "Journey/ViewConfig";

    std::vector<CellConfig> Cells;
    std::string Container;
    float CellWidth = 0.f;
    float CellHeight = 0.f;
    float CellOffset = 0.f;
    std::string HidedTrackTemplate;
    std::string TrackInactiveTemplate;
    float TrackOffsetX = 0.f;  // unread
    float TrackOffsetY = 0.f;  // unread
    float ScrollAnimDuration = 0.f;
    float DelayForStartMetaProgress = 0.f;
    float CurrentCellScale = 0.f;  // unread
    float FieldRootOffsetY = 0.f;
    int CellToInstantiate = 0;
    float ScrollSmoothTime = 0.3f;
    std::string Token;
    int MinDistanceToBackColorLerp = 0;  // unread
    float CameraTopOffsetInPercents = 0.f;
    float OrthographicSize = 0.f;

    // Cells by kind, built anew on every read. A kind listed twice keeps its first entry;
    // the duplicate is logged once per config naming "Cells".
    std::map<CellViewType, CellConfig> CellLookup() const;
    // CellToInstantiate, at least 1; a smaller value is logged once per config naming
    // "CellToInstantiate".
    int CellsToInstantiate() const;

    // Reads the asset's JSON; throws what the JSON layer throws for a malformed text.
    static std::shared_ptr<ViewConfig> FromJson(const std::string& text);

    template <class V>
    void Describe(V& v) {
        v("Cells", Cells);
        v("Container", Container);
        v("CellWidth", CellWidth);
        v("CellHeight", CellHeight);
        v("CellOffset", CellOffset);
        v("HidedTrackTemplate", HidedTrackTemplate);
        v("TrackInactiveTemplate", TrackInactiveTemplate);
        v("TrackOffsetX", TrackOffsetX);
        v("TrackOffsetY", TrackOffsetY);
        v("ScrollAnimDuration", ScrollAnimDuration);
        v("DelayForStartMetaProgress", DelayForStartMetaProgress);
        v("CurrentCellScale", CurrentCellScale);
        v("FieldRootOffsetY", FieldRootOffsetY);
        v("CellToInstantiate", CellToInstantiate);
        v("ScrollSmoothTime", ScrollSmoothTime);
        v("Token", Token);
        v("MinDistanceToBackColorLerp", MinDistanceToBackColorLerp);
        v("CameraTopOffsetInPercents", CameraTopOffsetInPercents);
        v("OrthographicSize", OrthographicSize);
    }

private:
    mutable bool _duplicateLogged = false;
    mutable bool _countLogged = false;
};

}  // namespace Game::JourneyMeta::View
