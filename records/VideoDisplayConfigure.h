#ifndef RECORDS_VIDEODISPLAYCONFIGURE_H
#define RECORDS_VIDEODISPLAYCONFIGURE_H

#include <vector>

#include "records/VideoDisplayDevice.h"

// The display output ability of a camera. Written as the "VideoDisplay"
// child of "CameraConfigureEx".
class VideoDisplayConfigure
{
public:
    bool getSupportFlag() const;
    void setSupportFlag(bool p_bSupportFlag);

    bool getShowip() const;
    void setShowip(bool p_bShowip);

    int getCaptureId() const;
    void setCaptureId(int p_nCaptureId);

    int getInputMode() const;
    void setInputMode(int p_nInputMode);

    int getInterPolation() const;
    void setInterPolation(int p_nInterPolation);

    int getDisplayVideoSystem() const;
    void setDisplayVideoSystem(int p_nDisplayVideoSystem);

    std::vector<VideoDisplayDevice>& getDeviceNameList();
    const std::vector<VideoDisplayDevice>& getDeviceNameList() const;
    void setDeviceNameList(const std::vector<VideoDisplayDevice>& p_vecDeviceNameList);

    bool getVideoOutSwitchFlag() const;
    void setVideoOutSwitchFlag(bool p_bVideoOutSwitchFlag);

private:
    bool m_bSupportFlag = false;
    bool m_bShowip = false;
    int m_nCaptureId = 0;
    int m_nInputMode = 0;
    int m_nInterPolation = 0;
    int m_nDisplayVideoSystem = 0;
    std::vector<VideoDisplayDevice> m_vecDeviceNameList;
    bool m_bVideoOutSwitchFlag = false;
};

#endif
