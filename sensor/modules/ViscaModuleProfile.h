#ifndef SENSOR_MODULES_VISCAMODULEPROFILE_H
#define SENSOR_MODULES_VISCAMODULEPROFILE_H

#include "sensor/modules/ViscaExchange.h"

// What ViscaModule needs to know of one VISCA block: its name in the
// start-up line, how its exchange takes acknowledges, the start-up keys it
// reads, where its mirror setting lives, and its video-system register.
struct ViscaModuleProfile {
    const char* className;
    ViscaExchange::Style exchange;
    bool readsGeneration;  // detail key "generation"
    int mirrorId;          // id whose cached value getMirrorValue reports
    bool videoPause;       // 100 us before the video-system inquiry
    int palRegister;       // register byte of video system 1
    int ntscRegister;      // register byte of video system 0
    int configVersion;
    int configVersion2;
};

#endif
