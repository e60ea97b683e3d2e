// The sections and keys of the app's stored settings and files. Their names are what is stored: never rename one.
#pragma once

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage {

enum class AppSection { Core, Gameplay, Parental, ABTest };

enum class AppStorageKey {
    Meta,
    Data,
    ImagesMd5,
    MusicVolume,
    SfxVolume,
    ThematicMode,
    MainABTestStatus,
    UnknownExperiment,
    ParentalGate,
    Orientation,
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Storage
