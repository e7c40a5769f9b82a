#ifndef SENSOR_CORE_EE_H
#define SENSOR_CORE_EE_H

#include "sensor/host/DriverLibrary.h"

// Turns an edge-enhancement level (0 and up) into the driver's edge-enhancer
// configuration.
class EE {
public:
    EE();
    ~EE();

    // The driver's result.
    int setEE(int p_nLevel);
    // Fills p_pConfig for the level; the first argument has no effect. 0.
    int IpParaIntf_GetEdgeEnhanceCfg(int p_nUnused, int p_nLevel, CSL_IpipeEdgeEnhanceConfig* p_pConfig);
};

#endif
