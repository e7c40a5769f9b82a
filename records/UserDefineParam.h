#ifndef RECORDS_USERDEFINEPARAM_H
#define RECORDS_USERDEFINEPARAM_H

#include <string>
#include <vector>

#include "records/UserDefineParamItem.h"

// A named group of free parameters ("UserDefineParamConfigure.xml",
// "CMSRegisterInfoConfigure.xml"). Written as a "UserDefineParam" element
// with the child "UserDefineParamItemList".
class UserDefineParam
{
public:
    const std::string& getUserDefineParamType() const;
    void setUserDefineParamType(const std::string& p_strUserDefineParamType);

    std::vector<UserDefineParamItem>& getUserDefineParamItemList();
    const std::vector<UserDefineParamItem>& getUserDefineParamItemList() const;
    void setUserDefineParamItemList(const std::vector<UserDefineParamItem>& p_vecUserDefineParamItemList);

private:
    std::string m_strUserDefineParamType;
    std::vector<UserDefineParamItem> m_vecUserDefineParamItemList;
};

#endif
