#ifndef PLATFORM_SENSORHOST_DRIVERCALLLOG_H
#define PLATFORM_SENSORHOST_DRIVERCALLLOG_H

#include <string>
#include <vector>

#include "sensor/host/DriverLibrary.h"

// Record of the driver calls of DriverLibrary.h: name and arguments in call
// order, the last edge-enhancer configuration handed over, and the results
// that the calls give (0 unless set). The calls of AewbLibrary.h answer
// through it too: a setter records its arguments and answers the result set
// for its name (0 unless set), a getter records nothing and answers the
// result set for its name, or what the pipeline holds at start (the two
// day/night thresholds 180 and 120, every other setting 0).
class DriverCallLog {
public:
    struct Call {
        std::string name;
        std::vector<long> arguments;
    };

    static void record(const char* p_szName, const std::vector<long>& p_arguments);
    static void recordEdgeEnhance(const CSL_IpipeEdgeEnhanceConfig& p_config);
    static int resultOf(const char* p_szName);

    static void setResult(const std::string& p_strName, int p_nResult);
    static std::vector<Call> calls();
    // Calls whose name starts with p_strPrefix, as "name(a,b)" texts.
    static std::vector<std::string> callTexts(const std::string& p_strPrefix = std::string());
    static bool lastEdgeEnhance(CSL_IpipeEdgeEnhanceConfig& p_config);
    // Forgets the calls and the configuration, and every result set: the
    // getters answer as at start again.
    static void clear();
};

#endif
