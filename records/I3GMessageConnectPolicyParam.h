#ifndef RECORDS_I3GMESSAGECONNECTPOLICYPARAM_H
#define RECORDS_I3GMESSAGECONNECTPOLICYPARAM_H

#include "records/BoundedText.h"

// Connecting and disconnecting the mobile-network link by text message.
// Written as an "I3GMessageConnectPolicyParam" element.
class I3GMessageConnectPolicyParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    const char* getConnectMessagePhoneNO() const;
    bool setConnectMessagePhoneNO(const char* p_szConnectMessagePhoneNO);

    const char* getConnectMessageContent() const;
    bool setConnectMessageContent(const char* p_szConnectMessageContent);

    const char* getDisconnectMessagePhoneNO() const;
    bool setDisconnectMessagePhoneNO(const char* p_szDisconnectMessagePhoneNO);

    const char* getDisconnectMessageContent() const;
    bool setDisconnectMessageContent(const char* p_szDisconnectMessageContent);

private:
    bool m_bEnableFlag = false;
    BoundedText<33> m_szConnectMessagePhoneNO;
    BoundedText<257> m_szConnectMessageContent;
    BoundedText<33> m_szDisconnectMessagePhoneNO;
    BoundedText<257> m_szDisconnectMessageContent;
};

#endif
