#include "oldconfig/VideoResolutionConfigureList.h"

void VideoResolutionConfigureList::addVideoResolutionConfigure(
    const SafePointer<VideoResolutionConfigure>& p_spConfigure)
{
    if (p_spConfigure.isNull()) {
        return;
    }
    m_vecConfigureList.push_back(p_spConfigure);
}

bool VideoResolutionConfigureList::getVideoResolution(int p_nResolutionId, int p_nVideoSystem,
                                                      VideoResolution& p_oVideoResolution) const
{
    for (const SafePointer<VideoResolutionConfigure>& group : m_vecConfigureList) {
        if (group->getResolutionId() == p_nResolutionId
            && group->getVideoResolution(p_nVideoSystem, p_oVideoResolution)) {
            return true;
        }
    }
    return false;
}

bool VideoResolutionConfigureList::getVideoResolutionConfigure(
    int p_nResolutionId, int p_nVideoSystem, SafePointer<VideoResolutionConfigure>& p_spConfigure) const
{
    for (const SafePointer<VideoResolutionConfigure>& group : m_vecConfigureList) {
        if (group->getResolutionId() == p_nResolutionId
            && group->isResolutionExist(p_nResolutionId, p_nVideoSystem)) {
            p_spConfigure = group;
            return true;
        }
    }
    return false;
}
