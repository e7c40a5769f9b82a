#ifndef SENSOR_MODULES_VISCABLOCKPROFILE_H
#define SENSOR_MODULES_VISCABLOCKPROFILE_H

#include "sensor/modules/ViscaModuleProfile.h"

// What tells the three VISCA camera block twins (CMD7300, CMD8100_Old,
// CMD8100) apart; everything else they share in ViscaCameraBlock.
struct ViscaBlockProfile {
    enum BrightnessScale { kFourteenHundredths, kTenthsPlusTwo };

    ViscaModuleProfile module;
    BrightnessScale brightness;
    int sharpnessFactor;           // sharpness byte = value * factor / 100
    int maxExposureMode;           // 3, or 2 (no A0 mode)
    int maxShutter;
    bool thresholdHeldByInfrared;  // threshold not sent while an IR board is fitted
    bool gainTable;                // 0-38 through the gain table, else 0-28 halved
    int maxSensitivity;
    bool sensitivityMinusOne;
    bool whiteBalanceNine;         // white balance mode 9 accepted
    bool mirrorByGeneration;
    bool hasTNF;                   // id 18
    bool hasShutDownLimit;         // id 20
    bool dayOnReply02;             // day/night reply 02 means day (else night)
    bool dayNightOutOfRangeAllBytes;
    bool brightnessOnMustSucceed;  // initController fails when 81 01 04 3E 02 FF fails
    const char* dayNightSetName;   // id 12 failure texts: "<name> error,value is %d"
    const char* dayNightGetName;
    int fixedValues[21];           // what the getters of ids 0-20 report
};

#endif
