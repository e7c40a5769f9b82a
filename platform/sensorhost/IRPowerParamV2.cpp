#include "sensor/host/IRPowerParamV2.h"

IRPowerParamV2::IRPowerParamV2() {}

void IRPowerParamV2::setIrPower(const std::vector<IRPowerItem>& p_items)
{
    m_items = p_items;
}

const std::vector<IRPowerItem>& IRPowerParamV2::getIrPower() const
{
    return m_items;
}
