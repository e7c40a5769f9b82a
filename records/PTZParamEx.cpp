#include "records/PTZParamEx.h"

#include "records/CopyList.h"

std::vector<PTZParam>& PTZParamEx::getPTZParamList()
{
    return m_vecPTZParamList;
}

const std::vector<PTZParam>& PTZParamEx::getPTZParamList() const
{
    return m_vecPTZParamList;
}

void PTZParamEx::setPTZParamList(const std::vector<PTZParam>& p_vecPTZParamList)
{
    copyList(p_vecPTZParamList, m_vecPTZParamList);
}

int PTZParamEx::getInternalPTZId() const
{
    return m_nInternalPTZId;
}

void PTZParamEx::setInternalPTZId(const int& p_nInternalPTZId)
{
    m_nInternalPTZId = p_nInternalPTZId;
}
