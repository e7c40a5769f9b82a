#ifndef RECORDS_PTZPROTOCOL_H
#define RECORDS_PTZPROTOCOL_H

#include "records/BoundedText.h"

// One PTZ protocol of the dictionary (old PTZ protocol file, items
// "PTZProtocolId" and "PTZProtocolName"). Written as a "PTZProtocol"
// element.
class PTZProtocol
{
public:
    int getProtocolId() const;
    void setProtocolId(int p_nProtocolId);

    const char* getProtocolName() const;
    bool setProtocolName(const char* p_szProtocolName);

private:
    int m_nProtocolId = 0;
    BoundedText<17> m_szProtocolName;
};

#endif
