#ifndef RECORDS_PROTOCOLPARAMETER_H
#define RECORDS_PROTOCOLPARAMETER_H

#include "records/ProtocolConfigParam.h"

// Holds the switch of one network protocol; written as a
// "ProtocolConfigParam" element.
class ProtocolParameter
{
public:
    ProtocolConfigParam& getProtocolConfigParam();
    const ProtocolConfigParam& getProtocolConfigParam() const;
    void setProtocolConfigParam(const ProtocolConfigParam& p_objProtocolConfigParam);

private:
    ProtocolConfigParam m_objProtocolConfigParam;
};

#endif
