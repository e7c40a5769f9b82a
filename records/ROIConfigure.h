#ifndef RECORDS_ROICONFIGURE_H
#define RECORDS_ROICONFIGURE_H

#include <vector>

#include "records/ROIInfoParam.h"

// The regions of interest of one stream. Written as a "ROIConfigure"
// element.
class ROIConfigure
{
public:
    int getStreamID() const;
    void setStreamID(int p_nStreamID);

    std::vector<ROIInfoParam>& getROIInfoParamList();
    const std::vector<ROIInfoParam>& getROIInfoParamList() const;
    void setROIInfoParamList(const std::vector<ROIInfoParam>& p_vecROIInfoParamList);

private:
    int m_nStreamID = 0;
    std::vector<ROIInfoParam> m_vecROIInfoParamList;
};

#endif
