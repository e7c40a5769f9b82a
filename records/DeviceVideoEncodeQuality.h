#ifndef RECORDS_DEVICEVIDEOENCODEQUALITY_H
#define RECORDS_DEVICEVIDEOENCODEQUALITY_H

#include <vector>

#include "records/VideoEncodeQuality.h"

// All encoder profiles of one camera.
// Written as a "DeviceVideoEncodeQuality" element with the attribute
// "CameraID" and the child "VideoEncodeQualityList".
class DeviceVideoEncodeQuality
{
public:
    int getCameraID() const;
    void setCameraID(int p_nCameraID);

    std::vector<VideoEncodeQuality>& getVideoEncodeQualityList();
    const std::vector<VideoEncodeQuality>& getVideoEncodeQualityList() const;
    void setVideoEncodeQualityList(const std::vector<VideoEncodeQuality>& p_vecVideoEncodeQualityList);

    // Appends a copy of the profile at the end of the list.
    void addVideoEncodeQuality(const VideoEncodeQuality& p_objVideoEncodeQuality);

private:
    int m_nCameraID = 0;
    std::vector<VideoEncodeQuality> m_vecVideoEncodeQualityList;
};

#endif
