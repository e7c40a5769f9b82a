#ifndef RECORDS_SNAPSHOTPARAMETER_H
#define RECORDS_SNAPSHOTPARAMETER_H

#include "records/VideoResolution.h"

// How snapshots are taken. Written as a "SnapshotParameter" element.
class SnapshotParameter
{
public:
    int getDuration() const;
    void setDuration(int p_nDuration);

    VideoResolution& getVideoResolution();
    const VideoResolution& getVideoResolution() const;
    void setVideoResolution(const VideoResolution& p_oVideoResolution);

    int getQuality() const;
    void setQuality(int p_nQuality);

    int getInterval() const;
    void setInterval(int p_nInterval);

    int getShootTimes() const;
    void setShootTimes(int p_nShootTimes);

private:
    int m_nDuration = 0;
    VideoResolution m_oVideoResolution;
    int m_nQuality = 1;
    int m_nInterval = 1;
    int m_nShootTimes = 1;
};

#endif
