#ifndef RECORDS_PTZPARAMEX_H
#define RECORDS_PTZPARAMEX_H

#include <vector>

#include "records/PTZParam.h"

// All PTZ heads and the id of the internal one. Written with the child
// "PTZParamList" and the attribute "InternalPTZId".
class PTZParamEx
{
public:
    std::vector<PTZParam>& getPTZParamList();
    const std::vector<PTZParam>& getPTZParamList() const;
    void setPTZParamList(const std::vector<PTZParam>& p_vecPTZParamList);

    int getInternalPTZId() const;
    void setInternalPTZId(const int& p_nInternalPTZId);

private:
    std::vector<PTZParam> m_vecPTZParamList;
    int m_nInternalPTZId = 0;
};

#endif
