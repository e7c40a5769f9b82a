#include "records/UserDefineParam.h"

#include "records/CopyList.h"

const std::string& UserDefineParam::getUserDefineParamType() const
{
    return m_strUserDefineParamType;
}

void UserDefineParam::setUserDefineParamType(const std::string& p_strUserDefineParamType)
{
    if (&p_strUserDefineParamType != &m_strUserDefineParamType)
    {
        m_strUserDefineParamType = p_strUserDefineParamType;
    }
}

std::vector<UserDefineParamItem>& UserDefineParam::getUserDefineParamItemList()
{
    return m_vecUserDefineParamItemList;
}

const std::vector<UserDefineParamItem>& UserDefineParam::getUserDefineParamItemList() const
{
    return m_vecUserDefineParamItemList;
}

void UserDefineParam::setUserDefineParamItemList(const std::vector<UserDefineParamItem>& p_vecUserDefineParamItemList)
{
    copyList(p_vecUserDefineParamItemList, m_vecUserDefineParamItemList);
}
