#ifndef SENSOR_MODULES_SUMMEDFRAMEPROFILE_H
#define SENSOR_MODULES_SUMMEDFRAMEPROFILE_H

// What tells the summed-frame modules (Effio, IT1 and IT1 zoom, ITN,
// Seawolf) apart in the steps their family base SummedFrameController holds.
struct SummedFrameProfile {
    enum Failures {
        kErrorLog,  // failure texts of the shared steps go to the sensor error log
        kConsole    // ... or, as one line, to the console while the print flag is on
    };

    Failures failures;
    bool consoleAlways;      // console texts printed whatever the print flag says
    int readWait;            // wait of each reply read and of the line drain
    const char* byteFormat;  // one byte of a frame dump
};

#endif
