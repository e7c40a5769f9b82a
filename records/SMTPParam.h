#ifndef RECORDS_SMTPPARAM_H
#define RECORDS_SMTPPARAM_H

#include <cstdint>
#include <string>
#include <vector>

#include "records/BoundedText.h"
#include "records/CredentialText.h"

// The mail account as the old configuration holds it (table smtp_param,
// "SMTPParamConfig.xml"). Not written: the handlers copy it into a
// DV_SMTPParam.
class SMTPParam
{
public:
    bool getSMTPEnableFlag() const;
    void setSMTPEnableFlag(bool p_bSMTPEnableFlag);

    bool getUseDefaultSMTPServerFlag() const;
    void setUseDefaultSMTPServerFlag(bool p_bUseDefaultSMTPServerFlag);

    const char* getSMTPServerAddr() const;
    bool setSMTPServerAddr(const char* p_szSMTPServerAddr);

    uint16_t getSMTPServerPort() const;
    void setSMTPServerPort(uint16_t p_usSMTPServerPort);

    const char* getSMTPUserName() const;
    bool setSMTPUserName(const char* p_szSMTPUserName);

    const char* getSMTPPassword() const;
    bool setSMTPPassword(const char* p_szSMTPPassword);

    const char* getSenderEmailAddress() const;
    bool setSenderEmailAddress(const char* p_szSenderEmailAddress);

    std::vector<std::string>& getRecipientEmailAddressList();
    const std::vector<std::string>& getRecipientEmailAddressList() const;
    void setRecipientEmailAddressList(const std::vector<std::string>& p_vecRecipientEmailAddressList);

    int getMailLanguage() const;
    void setMailLanguage(int p_nMailLanguage);

    int getAttachmentImageQuality() const;
    void setAttachmentImageQuality(int p_nAttachmentImageQuality);

    int getTransportMode() const;
    void setTransportMode(int p_nTransportMode);

private:
    bool m_bSMTPEnableFlag = false;
    bool m_bUseDefaultSMTPServerFlag = false;
    BoundedText<49> m_szSMTPServerAddr;
    uint16_t m_usSMTPServerPort = 25;
    // The user name may arrive in its stored-encoded form; the password is
    // held in full (old records bound it to 20 characters, which cut longer
    // passwords that the server still expects).
    CredentialText<33> m_szSMTPUserName;
    BoundedText<129> m_szSMTPPassword;
    BoundedText<129> m_szSenderEmailAddress;
    std::vector<std::string> m_vecRecipientEmailAddressList;
    int m_nMailLanguage = 1;
    int m_nAttachmentImageQuality = 2;
    int m_nTransportMode = 0;
};

#endif
