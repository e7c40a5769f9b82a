#ifndef PLATFORM_SENSORHOST_REBOOTRECORD_H
#define PLATFORM_SENSORHOST_REBOOTRECORD_H

#include <string>
#include <vector>

// This host never reboots: SystemHelper::rebootDevice only records its
// reason here, for the tests and the sample run to read.
class RebootRecord {
public:
    static void add(const std::string& p_strReason);
    static std::vector<std::string> reasons();
    static void clear();
};

#endif
