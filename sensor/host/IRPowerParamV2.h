#ifndef SENSOR_HOST_IRPOWERPARAMV2_H
#define SENSOR_HOST_IRPOWERPARAMV2_H

#include <vector>

#include "sensor/host/IRPowerItem.h"

// The host's record of the infrared illuminator defaults.
class IRPowerParamV2 {
public:
    IRPowerParamV2();

    void setIrPower(const std::vector<IRPowerItem>& p_items);
    const std::vector<IRPowerItem>& getIrPower() const;

private:
    std::vector<IRPowerItem> m_items;
};

#endif
