#ifndef RECORDS_EXTERNINTERFACE_H
#define RECORDS_EXTERNINTERFACE_H

#include "records/RS485Device.h"

// The serial interface of an external device. Written as an
// "ExternInterface" element with the child "RS485Device".
class ExternInterface
{
public:
    int getInterfaceType() const;
    void setInterfaceType(int p_nInterfaceType);

    RS485Device& getRS485Device();
    const RS485Device& getRS485Device() const;
    void setRS485Device(const RS485Device& p_objRS485Device);

private:
    int m_nInterfaceType = 1;
    RS485Device m_objRS485Device;
};

#endif
