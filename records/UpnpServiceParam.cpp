#include "records/UpnpServiceParam.h"

bool UpnpServiceParam::getUpnpEnableFlag() const
{
    return m_bUpnpEnableFlag;
}

void UpnpServiceParam::setUpnpEnableFlag(bool p_bUpnpEnableFlag)
{
    m_bUpnpEnableFlag = p_bUpnpEnableFlag;
}
