#include "records/VideoOSDInfo.h"

#include "records/CopyList.h"

int VideoOSDInfo::getCameraId() const
{
    return m_nCameraId;
}

void VideoOSDInfo::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int VideoOSDInfo::getImageFormatId() const
{
    return m_nImageFormatId;
}

void VideoOSDInfo::setImageFormatId(int p_nImageFormatId)
{
    m_nImageFormatId = p_nImageFormatId;
}

std::vector<OSDInfo>& VideoOSDInfo::getOSDInfoList()
{
    return m_vecOSDInfoList;
}

const std::vector<OSDInfo>& VideoOSDInfo::getOSDInfoList() const
{
    return m_vecOSDInfoList;
}

void VideoOSDInfo::setOSDInfoList(const std::vector<OSDInfo>& p_vecOSDInfoList)
{
    copyList(p_vecOSDInfoList, m_vecOSDInfoList);
}
