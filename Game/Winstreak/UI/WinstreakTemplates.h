#pragma once

namespace Game::Winstreak {

// The home widget, the welcome and info windows and the ladder screen of the win streak, built in code in the
// kit's look; campaign bundles name them by these addresses.
class WinstreakTemplates {
public:
    static constexpr const char* WidgetAddress = "Winstreak/Widget";
    static constexpr const char* WelcomeWindowAddress = "Winstreak/WelcomeWindow";
    static constexpr const char* MainScreenAddress = "Winstreak/MainScreen";
    static constexpr const char* InfoWindowAddress = "Winstreak/InfoWindow";
    // The ladder's parts.
    static constexpr const char* SlotAddress = "Winstreak/Slot";
    static constexpr const char* EmptySlotAddress = "Winstreak/EmptySlot";
    static constexpr const char* CheckpointAddress = "Winstreak/Checkpoint";
    static constexpr const char* FinishAddress = "Winstreak/Finish";
    static constexpr const char* BestResultAddress = "Winstreak/BestResult";
    static constexpr const char* CellAddress = "Winstreak/Cell";
    static constexpr const char* CellAltAddress = "Winstreak/CellAlt";
    static constexpr const char* CellCheckpointAddress = "Winstreak/CellCheckpoint";
    static constexpr const char* CloudAddress = "Winstreak/Cloud";
    static constexpr const char* TooltipContentAddress = "Winstreak/TooltipContent";
    static constexpr const char* RewardItemAddress = "Winstreak/RewardItem";
    static constexpr const char* LevelHintKey = "winstreak.widget.level";
    static constexpr const char* LevelsHintKey = "winstreak.widget.levels";
    // The ladder's sounds: the home loop plays on (the ladder is a home screen), a rising tick
    // per step, the win chime at a checkpoint, the loss tone as a fall starts, a thud as it
    // lands, the button click on a marker.
    static constexpr const char* MusicSound = "b7a10000000040000000000000000105";
    static constexpr const char* StepSound = "b7a10000000040000000000000c10101";
    static constexpr const char* CheckpointSound = "b7a10000000040000000000000000102";
    static constexpr const char* FallSound = "b7a10000000040000000000000000103";
    static constexpr const char* LandingSound = "b7a10000000040000000000000b10104";
    static constexpr const char* MarkerSound = "b7a10000000040000000000000000101";

    static void Register();
};

}  // namespace Game::Winstreak
