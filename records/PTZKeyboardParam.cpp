#include "records/PTZKeyboardParam.h"

bool PTZKeyboardParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void PTZKeyboardParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

ExternInterface& PTZKeyboardParam::getExternInterface()
{
    return m_objExternInterface;
}

const ExternInterface& PTZKeyboardParam::getExternInterface() const
{
    return m_objExternInterface;
}

void PTZKeyboardParam::setExternInterface(const ExternInterface& p_objExternInterface)
{
    m_objExternInterface = p_objExternInterface;
}
