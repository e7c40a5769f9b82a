#ifndef RECORDS_PROTOCOLCONFIGPARAM_H
#define RECORDS_PROTOCOLCONFIGPARAM_H

#include "records/BoundedText.h"

// The switch of one network protocol ("protocolParameter.xml"). Written
// inside its ProtocolParameter; the item name is not written. The text
// setters take at most 32 characters.
class ProtocolConfigParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(const bool& p_bEnableFlag);

    const char* getProtocolItemName() const;
    bool setProtocolItemName(const char* p_szProtocolItemName);

    const char* getProtocolName() const;
    bool setProtocolName(const char* p_szProtocolName);

    const char* getProtocolVersion() const;
    bool setProtocolVersion(const char* p_szProtocolVersion);

private:
    bool m_bEnableFlag = false;
    BoundedText<65> m_szProtocolItemName;
    BoundedText<65> m_szProtocolName;
    BoundedText<65> m_szProtocolVersion;
};

#endif
