#ifndef SENSOR_MODULES_HITACHIREGISTERSET_H
#define SENSOR_MODULES_HITACHIREGISTERSET_H

#include "sensor/modules/AsciiModuleProfile.h"

// The writes of the Hitachi register set that the Hitachi and the SC110N_C
// modules share, as rows of their profiles.
struct HitachiRegisterSet {
    // Highest max gain whose register values still fit their digits.
    static const int kMaxGainLimit = 63;

    static const AsciiModuleProfile::Scaled kBrightness;
    static const AsciiModuleProfile::Scaled kSharpness;
    static const AsciiModuleProfile::Scaled kSaturation;
    static const AsciiModuleProfile::Scaled kNightColor;
    static const AsciiModuleProfile::Scaled kHoriSharpness;
    static const AsciiModuleProfile::Choice kFocusDistances;
    // Fixed shutter while camera mode 4 is cached: index 0-14 sent as index + 2.
    static const AsciiModuleProfile::FixShutter kFixShutter;
    // All writes of the set, as the Hitachi module has them.
    static const AsciiModuleProfile::Writes kWrites;
};

#endif
