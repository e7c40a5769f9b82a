#ifndef SENSOR_MODULES_SONYBLOCKPROFILE_H
#define SENSOR_MODULES_SONYBLOCKPROFILE_H

#include "sensor/modules/SonyBlockCommands.h"

// What tells the Sony camera blocks (CH3310, CV7500, EH4300) apart outside
// their parameter tables; everything else they share in SonyCameraBlock.
struct SonyBlockProfile {
    struct IdClass {
        int idClass;  // 0 ends the list
        int first;
        int last;
    };

    struct IdValue {
        int id;  // 0 ends the list
        int value;
    };

    int moduleId;
    const char* lockFile;                // source name in the lock diagnostics
    const char* moduleName;              // "__<name>SenseController::init,..."
    const char* parameterMissingText;    // the "RS485" settings missing
    const SonyBlockCommands::Profile& commands;
    IdClass idClasses[11];
    IdValue readValues[5];               // what the reader of a family row reports, where not the usual
    int configVersion;
    int configVersion2;
    bool logsRefusedRead;                // a read before init logs the status
    bool irisSteps;                      // IrisUp/IrisDown send the iris steps
    const char* autoModeLine;            // printed by enterAutoMode, or null
    int dayNightTries;                   // tries of the day/night inquiry
    bool dayNightOutOfRangePause;        // 3 s pause after an unknown state
    bool gainFailureShowsResult;         // "get currentGain failed,nRet=%d"
    bool gainFailureDumpsReply;          // every reply byte logged, else byte 0
    bool videoChangeSetsRestartPending;  // a written format keeps the restart pending
    const char* restartTimeoutText;
};

#endif
