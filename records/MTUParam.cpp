#include "records/MTUParam.h"

int MTUParam::getMTUValue() const
{
    return m_nMTUValue;
}

void MTUParam::setMTUValue(int p_nMTUValue)
{
    m_nMTUValue = p_nMTUValue;
}
