#include "records/SMTPParam.h"

#include "records/CopyList.h"

bool SMTPParam::getSMTPEnableFlag() const
{
    return m_bSMTPEnableFlag;
}

void SMTPParam::setSMTPEnableFlag(bool p_bSMTPEnableFlag)
{
    m_bSMTPEnableFlag = p_bSMTPEnableFlag;
}

bool SMTPParam::getUseDefaultSMTPServerFlag() const
{
    return m_bUseDefaultSMTPServerFlag;
}

void SMTPParam::setUseDefaultSMTPServerFlag(bool p_bUseDefaultSMTPServerFlag)
{
    m_bUseDefaultSMTPServerFlag = p_bUseDefaultSMTPServerFlag;
}

const char* SMTPParam::getSMTPServerAddr() const
{
    return m_szSMTPServerAddr.c_str();
}

bool SMTPParam::setSMTPServerAddr(const char* p_szSMTPServerAddr)
{
    return m_szSMTPServerAddr.assign(p_szSMTPServerAddr);
}

uint16_t SMTPParam::getSMTPServerPort() const
{
    return m_usSMTPServerPort;
}

void SMTPParam::setSMTPServerPort(uint16_t p_usSMTPServerPort)
{
    m_usSMTPServerPort = p_usSMTPServerPort;
}

const char* SMTPParam::getSMTPUserName() const
{
    return m_szSMTPUserName.c_str();
}

bool SMTPParam::setSMTPUserName(const char* p_szSMTPUserName)
{
    return m_szSMTPUserName.assign(p_szSMTPUserName);
}

const char* SMTPParam::getSMTPPassword() const
{
    return m_szSMTPPassword.c_str();
}

bool SMTPParam::setSMTPPassword(const char* p_szSMTPPassword)
{
    return m_szSMTPPassword.assign(p_szSMTPPassword);
}

const char* SMTPParam::getSenderEmailAddress() const
{
    return m_szSenderEmailAddress.c_str();
}

bool SMTPParam::setSenderEmailAddress(const char* p_szSenderEmailAddress)
{
    return m_szSenderEmailAddress.assign(p_szSenderEmailAddress);
}

std::vector<std::string>& SMTPParam::getRecipientEmailAddressList()
{
    return m_vecRecipientEmailAddressList;
}

const std::vector<std::string>& SMTPParam::getRecipientEmailAddressList() const
{
    return m_vecRecipientEmailAddressList;
}

void SMTPParam::setRecipientEmailAddressList(const std::vector<std::string>& p_vecRecipientEmailAddressList)
{
    copyList(p_vecRecipientEmailAddressList, m_vecRecipientEmailAddressList);
}

int SMTPParam::getMailLanguage() const
{
    return m_nMailLanguage;
}

void SMTPParam::setMailLanguage(int p_nMailLanguage)
{
    m_nMailLanguage = p_nMailLanguage;
}

int SMTPParam::getAttachmentImageQuality() const
{
    return m_nAttachmentImageQuality;
}

void SMTPParam::setAttachmentImageQuality(int p_nAttachmentImageQuality)
{
    m_nAttachmentImageQuality = p_nAttachmentImageQuality;
}

int SMTPParam::getTransportMode() const
{
    return m_nTransportMode;
}

void SMTPParam::setTransportMode(int p_nTransportMode)
{
    m_nTransportMode = p_nTransportMode;
}
