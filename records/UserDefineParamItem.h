#ifndef RECORDS_USERDEFINEPARAMITEM_H
#define RECORDS_USERDEFINEPARAMITEM_H

#include <string>

// One free parameter: a type and a value. Written as a
// "UserDefineParamItem" element.
class UserDefineParamItem
{
public:
    const std::string& getUserDefineParamItemType() const;
    void setUserDefineParamItemType(const std::string& p_strUserDefineParamItemType);

    const std::string& getUserDefineParamItemValue() const;
    void setUserDefineParamItemValue(const std::string& p_strUserDefineParamItemValue);

private:
    std::string m_strUserDefineParamItemType;
    std::string m_strUserDefineParamItemValue;
};

#endif
