#include "oldconfig/VideoResolutionConfigure.h"

int VideoResolutionConfigure::getResolutionId() const
{
    return m_nResolutionId;
}

void VideoResolutionConfigure::setResolutionId(int p_nResolutionId)
{
    m_nResolutionId = p_nResolutionId;
}

void VideoResolutionConfigure::setItemList(const std::vector<VideoResolutionConfigureItem>& p_vecItemList)
{
    m_vecItemList = p_vecItemList;
}

const VideoResolutionConfigureItem* VideoResolutionConfigure::findItem(int p_nVideoSystem) const
{
    for (const VideoResolutionConfigureItem& item : m_vecItemList) {
        if (item.getVideoSystem() == p_nVideoSystem) {
            return &item;
        }
    }
    return nullptr;
}

bool VideoResolutionConfigure::isResolutionExist(int p_nResolutionId, int p_nVideoSystem) const
{
    return p_nResolutionId == m_nResolutionId && findItem(p_nVideoSystem) != nullptr;
}

bool VideoResolutionConfigure::getVideoResolution(int p_nVideoSystem, VideoResolution& p_oVideoResolution) const
{
    const VideoResolutionConfigureItem* item = findItem(p_nVideoSystem);
    if (item == nullptr) {
        return false;
    }
    p_oVideoResolution = item->getVideoResolution();
    return true;
}

bool VideoResolutionConfigure::getSourceFrameRate(int p_nVideoSystem, double& p_dSourceFrameRate) const
{
    const VideoResolutionConfigureItem* item = findItem(p_nVideoSystem);
    if (item == nullptr) {
        return false;
    }
    p_dSourceFrameRate = item->getSourceFrameRate();
    return true;
}
