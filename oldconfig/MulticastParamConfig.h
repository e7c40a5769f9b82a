#ifndef OLDCONFIG_MULTICASTPARAMCONFIG_H
#define OLDCONFIG_MULTICASTPARAMCONFIG_H

#include <string>
#include <vector>

#include "records/MulticastParam.h"

// Reader of the old multicast settings ("MulticastParamConfig.xml"): every
// node "MulticastParam" with five required values. Opens a read-only tool
// per call.
class MulticastParamConfig {
public:
    MulticastParamConfig();
    ~MulticastParamConfig();

    // Appends one record per complete node, in document order; false when
    // the file cannot be loaded, holds no such node, or at the first node
    // that lacks a value (the earlier records stay appended).
    bool getMulticastParamList(std::vector<MulticastParam>& list, const std::string& path);
};

#endif
