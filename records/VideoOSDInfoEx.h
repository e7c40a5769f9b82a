#ifndef RECORDS_VIDEOOSDINFOEX_H
#define RECORDS_VIDEOOSDINFOEX_H

#include <vector>

#include "records/OSDInfoEx.h"

// The new-form overlay items of one camera.
// Written as a "VideoOSDInfoEx" element inside "OSDFontList".
class VideoOSDInfoEx
{
public:
    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    std::vector<OSDInfoEx>& getOSDInfoExList();
    const std::vector<OSDInfoEx>& getOSDInfoExList() const;
    void setOSDInfoExList(const std::vector<OSDInfoEx>& p_vecOSDInfoExList);

private:
    int m_nCameraId = 0;
    std::vector<OSDInfoEx> m_vecOSDInfoExList;
};

#endif
