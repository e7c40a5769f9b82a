#include "records/DeviceVideoEncodeQuality.h"

#include "records/CopyList.h"

int DeviceVideoEncodeQuality::getCameraID() const
{
    return m_nCameraID;
}

void DeviceVideoEncodeQuality::setCameraID(int p_nCameraID)
{
    m_nCameraID = p_nCameraID;
}

std::vector<VideoEncodeQuality>& DeviceVideoEncodeQuality::getVideoEncodeQualityList()
{
    return m_vecVideoEncodeQualityList;
}

const std::vector<VideoEncodeQuality>& DeviceVideoEncodeQuality::getVideoEncodeQualityList() const
{
    return m_vecVideoEncodeQualityList;
}

void DeviceVideoEncodeQuality::setVideoEncodeQualityList(const std::vector<VideoEncodeQuality>& p_vecVideoEncodeQualityList)
{
    copyList(p_vecVideoEncodeQualityList, m_vecVideoEncodeQualityList);
}

void DeviceVideoEncodeQuality::addVideoEncodeQuality(const VideoEncodeQuality& p_objVideoEncodeQuality)
{
    m_vecVideoEncodeQualityList.push_back(p_objVideoEncodeQuality);
}
