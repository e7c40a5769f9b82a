#include "records/BonjourServiceParam.h"

bool BonjourServiceParam::getBonjourEnableFlag() const
{
    return m_bBonjourEnableFlag;
}

void BonjourServiceParam::setBonjourEnableFlag(bool p_bBonjourEnableFlag)
{
    m_bBonjourEnableFlag = p_bBonjourEnableFlag;
}
