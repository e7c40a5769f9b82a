#ifndef RECORDS_DV_SMTPPARAM_H
#define RECORDS_DV_SMTPPARAM_H

#include <cstdint>
#include <string>
#include <vector>

// The mail account in its new form. Written as a "DV_SMTPParam" element,
// every attribute named after its field with the prefix DV_, the recipients
// in the child "DV_RecipientEmailAddressList". User name and password hold
// their encoded form after migration.
class DV_SMTPParam
{
public:
    bool getSMTPEnableFlag() const;
    void setSMTPEnableFlag(bool p_bSMTPEnableFlag);

    bool getUseDefaultSMTPServerFlag() const;
    void setUseDefaultSMTPServerFlag(bool p_bUseDefaultSMTPServerFlag);

    const std::string& getSMTPServerAddr() const;
    void setSMTPServerAddr(const std::string& p_strSMTPServerAddr);

    uint16_t getSMTPServerPort() const;
    void setSMTPServerPort(uint16_t p_usSMTPServerPort);

    const std::string& getSMTPUserName() const;
    void setSMTPUserName(const std::string& p_strSMTPUserName);

    const std::string& getSMTPPassword() const;
    void setSMTPPassword(const std::string& p_strSMTPPassword);

    const std::string& getSenderEmailAddress() const;
    void setSenderEmailAddress(const std::string& p_strSenderEmailAddress);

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
    std::string m_strSMTPServerAddr;
    uint16_t m_usSMTPServerPort = 25;
    std::string m_strSMTPUserName;
    std::string m_strSMTPPassword;
    std::string m_strSenderEmailAddress;
    std::vector<std::string> m_vecRecipientEmailAddressList;
    int m_nMailLanguage = 1;
    int m_nAttachmentImageQuality = 2;
    int m_nTransportMode = 0;
};

#endif
