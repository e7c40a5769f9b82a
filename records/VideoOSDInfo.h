#ifndef RECORDS_VIDEOOSDINFO_H
#define RECORDS_VIDEOOSDINFO_H

#include <vector>

#include "records/OSDInfo.h"

// The old overlay items of one camera and image format, as the database
// groups them. Never written; the handlers turn it into a VideoOSDInfoEx.
class VideoOSDInfo
{
public:
    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getImageFormatId() const;
    void setImageFormatId(int p_nImageFormatId);

    std::vector<OSDInfo>& getOSDInfoList();
    const std::vector<OSDInfo>& getOSDInfoList() const;
    void setOSDInfoList(const std::vector<OSDInfo>& p_vecOSDInfoList);

private:
    int m_nCameraId = 0;
    int m_nImageFormatId = 0;
    std::vector<OSDInfo> m_vecOSDInfoList;
};

#endif
