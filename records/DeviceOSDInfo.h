#ifndef RECORDS_DEVICEOSDINFO_H
#define RECORDS_DEVICEOSDINFO_H

#include <vector>

#include "records/OSDPrintTime.h"
#include "records/VideoOSDInfoEx.h"

// The camera-wide overlay settings: the position type, the time stamp and
// the overlay items of every camera. Written as the element "DeviceOSDInfo".
class DeviceOSDInfo
{
public:
    int getPositionOSDType() const;
    void setPositionOSDType(const int& p_nPositionOSDType);

    OSDPrintTime getOSDPrintTime() const;
    void setOSDPrintTime(const OSDPrintTime& p_oOSDPrintTime);

    // One entry per camera.
    std::vector<VideoOSDInfoEx> getOSDFontList() const;
    void setOSDFontList(const std::vector<VideoOSDInfoEx>& p_vecOSDFontList);

private:
    int m_nPositionOSDType = 0;
    OSDPrintTime m_oOSDPrintTime;
    std::vector<VideoOSDInfoEx> m_vecOSDFontList;
};

#endif
