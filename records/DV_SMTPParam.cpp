#include "records/DV_SMTPParam.h"

#include "records/CopyList.h"

bool DV_SMTPParam::getSMTPEnableFlag() const
{
    return m_bSMTPEnableFlag;
}

void DV_SMTPParam::setSMTPEnableFlag(bool p_bSMTPEnableFlag)
{
    m_bSMTPEnableFlag = p_bSMTPEnableFlag;
}

bool DV_SMTPParam::getUseDefaultSMTPServerFlag() const
{
    return m_bUseDefaultSMTPServerFlag;
}

void DV_SMTPParam::setUseDefaultSMTPServerFlag(bool p_bUseDefaultSMTPServerFlag)
{
    m_bUseDefaultSMTPServerFlag = p_bUseDefaultSMTPServerFlag;
}

const std::string& DV_SMTPParam::getSMTPServerAddr() const
{
    return m_strSMTPServerAddr;
}

void DV_SMTPParam::setSMTPServerAddr(const std::string& p_strSMTPServerAddr)
{
    if (&p_strSMTPServerAddr != &m_strSMTPServerAddr)
    {
        m_strSMTPServerAddr = p_strSMTPServerAddr;
    }
}

uint16_t DV_SMTPParam::getSMTPServerPort() const
{
    return m_usSMTPServerPort;
}

void DV_SMTPParam::setSMTPServerPort(uint16_t p_usSMTPServerPort)
{
    m_usSMTPServerPort = p_usSMTPServerPort;
}

const std::string& DV_SMTPParam::getSMTPUserName() const
{
    return m_strSMTPUserName;
}

void DV_SMTPParam::setSMTPUserName(const std::string& p_strSMTPUserName)
{
    if (&p_strSMTPUserName != &m_strSMTPUserName)
    {
        m_strSMTPUserName = p_strSMTPUserName;
    }
}

const std::string& DV_SMTPParam::getSMTPPassword() const
{
    return m_strSMTPPassword;
}

void DV_SMTPParam::setSMTPPassword(const std::string& p_strSMTPPassword)
{
    if (&p_strSMTPPassword != &m_strSMTPPassword)
    {
        m_strSMTPPassword = p_strSMTPPassword;
    }
}

const std::string& DV_SMTPParam::getSenderEmailAddress() const
{
    return m_strSenderEmailAddress;
}

void DV_SMTPParam::setSenderEmailAddress(const std::string& p_strSenderEmailAddress)
{
    if (&p_strSenderEmailAddress != &m_strSenderEmailAddress)
    {
        m_strSenderEmailAddress = p_strSenderEmailAddress;
    }
}

std::vector<std::string>& DV_SMTPParam::getRecipientEmailAddressList()
{
    return m_vecRecipientEmailAddressList;
}

const std::vector<std::string>& DV_SMTPParam::getRecipientEmailAddressList() const
{
    return m_vecRecipientEmailAddressList;
}

void DV_SMTPParam::setRecipientEmailAddressList(const std::vector<std::string>& p_vecRecipientEmailAddressList)
{
    copyList(p_vecRecipientEmailAddressList, m_vecRecipientEmailAddressList);
}

int DV_SMTPParam::getMailLanguage() const
{
    return m_nMailLanguage;
}

void DV_SMTPParam::setMailLanguage(int p_nMailLanguage)
{
    m_nMailLanguage = p_nMailLanguage;
}

int DV_SMTPParam::getAttachmentImageQuality() const
{
    return m_nAttachmentImageQuality;
}

void DV_SMTPParam::setAttachmentImageQuality(int p_nAttachmentImageQuality)
{
    m_nAttachmentImageQuality = p_nAttachmentImageQuality;
}

int DV_SMTPParam::getTransportMode() const
{
    return m_nTransportMode;
}

void DV_SMTPParam::setTransportMode(int p_nTransportMode)
{
    m_nTransportMode = p_nTransportMode;
}
