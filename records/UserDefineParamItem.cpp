#include "records/UserDefineParamItem.h"

const std::string& UserDefineParamItem::getUserDefineParamItemType() const
{
    return m_strUserDefineParamItemType;
}

void UserDefineParamItem::setUserDefineParamItemType(const std::string& p_strUserDefineParamItemType)
{
    if (&p_strUserDefineParamItemType != &m_strUserDefineParamItemType)
    {
        m_strUserDefineParamItemType = p_strUserDefineParamItemType;
    }
}

const std::string& UserDefineParamItem::getUserDefineParamItemValue() const
{
    return m_strUserDefineParamItemValue;
}

void UserDefineParamItem::setUserDefineParamItemValue(const std::string& p_strUserDefineParamItemValue)
{
    if (&p_strUserDefineParamItemValue != &m_strUserDefineParamItemValue)
    {
        m_strUserDefineParamItemValue = p_strUserDefineParamItemValue;
    }
}
