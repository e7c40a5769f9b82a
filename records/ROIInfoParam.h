#ifndef RECORDS_ROIINFOPARAM_H
#define RECORDS_ROIINFOPARAM_H

#include "records/AreaParam.h"
#include "records/BoundedText.h"

// One region of interest of a stream. Written as a "ROIInfoParam" element
// with the rectangle as its "AreaParam" child.
class ROIInfoParam
{
public:
    // A longer name is cut to its first 32 characters; only null is refused.
    const char* getName() const;
    bool setName(const char* p_szName);

    int getStreamID() const;
    void setStreamID(int p_nStreamID);

    int getIndexID() const;
    void setIndexID(int p_nIndexID);

    bool getROIEnableFlag() const;
    void setROIEnableFlag(bool p_bROIEnableFlag);

    int getROILevel() const;
    void setROILevel(int p_nROILevel);

    AreaParam& getAreaParam();
    const AreaParam& getAreaParam() const;
    void setAreaParam(const AreaParam& p_oAreaParam);

private:
    BoundedText<33> m_szName;
    int m_nStreamID = 0;
    int m_nIndexID = -1;
    bool m_bROIEnableFlag = false;
    int m_nROILevel = -1;
    AreaParam m_oAreaParam;
};

#endif
