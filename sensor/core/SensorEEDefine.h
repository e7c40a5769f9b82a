#ifndef SENSOR_CORE_SENSOREEDEFINE_H
#define SENSOR_CORE_SENSOREEDEFINE_H

#include <cstdint>

// Constant tables of the edge enhancer.
class SensorEEDefine {
public:
    static const std::int32_t SensorEdgeEnhancePresetTbl[3][19];
    static const std::int32_t SensorEdgeEnhanceLevelTbl[11][9];
    static const std::int32_t SensorEdgeEnhanceTbl[1024];
};

#endif
