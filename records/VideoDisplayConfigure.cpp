#include "records/VideoDisplayConfigure.h"

#include "records/CopyList.h"

bool VideoDisplayConfigure::getSupportFlag() const
{
    return m_bSupportFlag;
}

void VideoDisplayConfigure::setSupportFlag(bool p_bSupportFlag)
{
    m_bSupportFlag = p_bSupportFlag;
}

bool VideoDisplayConfigure::getShowip() const
{
    return m_bShowip;
}

void VideoDisplayConfigure::setShowip(bool p_bShowip)
{
    m_bShowip = p_bShowip;
}

int VideoDisplayConfigure::getCaptureId() const
{
    return m_nCaptureId;
}

void VideoDisplayConfigure::setCaptureId(int p_nCaptureId)
{
    m_nCaptureId = p_nCaptureId;
}

int VideoDisplayConfigure::getInputMode() const
{
    return m_nInputMode;
}

void VideoDisplayConfigure::setInputMode(int p_nInputMode)
{
    m_nInputMode = p_nInputMode;
}

int VideoDisplayConfigure::getInterPolation() const
{
    return m_nInterPolation;
}

void VideoDisplayConfigure::setInterPolation(int p_nInterPolation)
{
    m_nInterPolation = p_nInterPolation;
}

int VideoDisplayConfigure::getDisplayVideoSystem() const
{
    return m_nDisplayVideoSystem;
}

void VideoDisplayConfigure::setDisplayVideoSystem(int p_nDisplayVideoSystem)
{
    m_nDisplayVideoSystem = p_nDisplayVideoSystem;
}

std::vector<VideoDisplayDevice>& VideoDisplayConfigure::getDeviceNameList()
{
    return m_vecDeviceNameList;
}

const std::vector<VideoDisplayDevice>& VideoDisplayConfigure::getDeviceNameList() const
{
    return m_vecDeviceNameList;
}

void VideoDisplayConfigure::setDeviceNameList(const std::vector<VideoDisplayDevice>& p_vecDeviceNameList)
{
    copyList(p_vecDeviceNameList, m_vecDeviceNameList);
}

bool VideoDisplayConfigure::getVideoOutSwitchFlag() const
{
    return m_bVideoOutSwitchFlag;
}

void VideoDisplayConfigure::setVideoOutSwitchFlag(bool p_bVideoOutSwitchFlag)
{
    m_bVideoOutSwitchFlag = p_bVideoOutSwitchFlag;
}
