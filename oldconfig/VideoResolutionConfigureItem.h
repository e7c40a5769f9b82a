#ifndef OLDCONFIG_VIDEORESOLUTIONCONFIGUREITEM_H
#define OLDCONFIG_VIDEORESOLUTIONCONFIGUREITEM_H

#include "records/VideoResolution.h"

// One video system's variant of one resolution of the resolution file: the
// picture size and name under that video system and its source frame rate.
class VideoResolutionConfigureItem {
public:
    int getVideoSystem() const;
    void setVideoSystem(int p_nVideoSystem);
    double getSourceFrameRate() const;
    void setSourceFrameRate(double p_dSourceFrameRate);
    const VideoResolution& getVideoResolution() const;
    // Takes width, height and name of the given record.
    void setVideoResolution(const VideoResolution& p_oVideoResolution);

private:
    int m_nVideoSystem = 0;
    double m_dSourceFrameRate = 0.0;
    VideoResolution m_oVideoResolution;
};

#endif
