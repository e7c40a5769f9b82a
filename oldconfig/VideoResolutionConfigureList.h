#ifndef OLDCONFIG_VIDEORESOLUTIONCONFIGURELIST_H
#define OLDCONFIG_VIDEORESOLUTIONCONFIGURELIST_H

#include <vector>

#include "oldconfig/VideoResolutionConfigure.h"
#include "records/VideoResolution.h"
#include "technic/SafePointer.h"

// The resolution table: the resolutions of the resolution file in file
// order, shared through handles (several may carry the same id). Held
// through SafePointer<VideoResolutionConfigureList>. Lookups scan in list
// order, stop at the first match and leave their output unchanged on false.
class VideoResolutionConfigureList {
public:
    VideoResolutionConfigureList() = default;

    // Appends another handle to the same group; an empty handle is ignored.
    void addVideoResolutionConfigure(const SafePointer<VideoResolutionConfigure>& p_spConfigure);

    // Width, height and name of the first group with this id that has the
    // video system (a group of the id without it does not end the search).
    bool getVideoResolution(int p_nResolutionId, int p_nVideoSystem, VideoResolution& p_oVideoResolution) const;
    // The first group with this id that has the video system (shared).
    bool getVideoResolutionConfigure(int p_nResolutionId, int p_nVideoSystem,
                                     SafePointer<VideoResolutionConfigure>& p_spConfigure) const;

private:
    VideoResolutionConfigureList(const VideoResolutionConfigureList&) = delete;
    VideoResolutionConfigureList& operator=(const VideoResolutionConfigureList&) = delete;

    std::vector<SafePointer<VideoResolutionConfigure> > m_vecConfigureList;
};

#endif
