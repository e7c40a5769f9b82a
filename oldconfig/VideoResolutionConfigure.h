#ifndef OLDCONFIG_VIDEORESOLUTIONCONFIGURE_H
#define OLDCONFIG_VIDEORESOLUTIONCONFIGURE_H

#include <vector>

#include "oldconfig/VideoResolutionConfigureItem.h"
#include "records/VideoResolution.h"

// One resolution of the resolution file: its id and its variants, one per
// video system, in file order. Held only through
// SafePointer<VideoResolutionConfigure>. Lookups take the first variant of
// the video system and leave their output unchanged when there is none.
class VideoResolutionConfigure {
public:
    int getResolutionId() const;
    void setResolutionId(int p_nResolutionId);
    // Replaces the variants by a copy of the given list.
    void setItemList(const std::vector<VideoResolutionConfigureItem>& p_vecItemList);

    // True when this is resolution p_nResolutionId and it has a variant for
    // p_nVideoSystem.
    bool isResolutionExist(int p_nResolutionId, int p_nVideoSystem) const;
    bool getVideoResolution(int p_nVideoSystem, VideoResolution& p_oVideoResolution) const;
    bool getSourceFrameRate(int p_nVideoSystem, double& p_dSourceFrameRate) const;

private:
    const VideoResolutionConfigureItem* findItem(int p_nVideoSystem) const;

    int m_nResolutionId = 0;
    std::vector<VideoResolutionConfigureItem> m_vecItemList;
};

#endif
