#ifndef PLATFORM_SENSORHOST_IRPOWERPARAMV2_H
#define PLATFORM_SENSORHOST_IRPOWERPARAMV2_H

#include <vector>

#include "platform/sensorhost/IRPowerItem.h"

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
