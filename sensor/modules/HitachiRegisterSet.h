#ifndef SENSOR_MODULES_HITACHIREGISTERSET_H
#define SENSOR_MODULES_HITACHIREGISTERSET_H

#include "sensor/modules/AsciiModuleProfile.h"

// The writes of the Hitachi register set that the Hitachi and the SC110N_C
// modules share, as rows of their profiles.
struct HitachiRegisterSet {
    static const AsciiModuleProfile::Scaled kBrightness;
    static const AsciiModuleProfile::Scaled kSharpness;
    static const AsciiModuleProfile::Scaled kSaturation;
    static const AsciiModuleProfile::Scaled kNightColor;
    static const AsciiModuleProfile::Scaled kHoriSharpness;
    static const AsciiModuleProfile::Choice kFocusDistances;
    // Fixed shutter while camera mode 4 is cached: index 0-14 sent as index + 2.
    static const AsciiModuleProfile::FixShutter kFixShutter;
};

#endif
