#include "records/ExternInterface.h"

int ExternInterface::getInterfaceType() const
{
    return m_nInterfaceType;
}

void ExternInterface::setInterfaceType(int p_nInterfaceType)
{
    m_nInterfaceType = p_nInterfaceType;
}

RS485Device& ExternInterface::getRS485Device()
{
    return m_objRS485Device;
}

const RS485Device& ExternInterface::getRS485Device() const
{
    return m_objRS485Device;
}

void ExternInterface::setRS485Device(const RS485Device& p_objRS485Device)
{
    m_objRS485Device = p_objRS485Device;
}
