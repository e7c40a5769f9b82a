#include "records/ROIConfigure.h"

#include "records/CopyList.h"

int ROIConfigure::getStreamID() const
{
    return m_nStreamID;
}

void ROIConfigure::setStreamID(int p_nStreamID)
{
    m_nStreamID = p_nStreamID;
}

std::vector<ROIInfoParam>& ROIConfigure::getROIInfoParamList()
{
    return m_vecROIInfoParamList;
}

const std::vector<ROIInfoParam>& ROIConfigure::getROIInfoParamList() const
{
    return m_vecROIInfoParamList;
}

void ROIConfigure::setROIInfoParamList(const std::vector<ROIInfoParam>& p_vecROIInfoParamList)
{
    copyList(p_vecROIInfoParamList, m_vecROIInfoParamList);
}
