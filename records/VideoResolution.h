#ifndef RECORDS_VIDEORESOLUTION_H
#define RECORDS_VIDEORESOLUTION_H

#include "records/BoundedText.h"

// One picture size: height, width and the name of the resolution.
// Written as an element with the attributes "VideoHeight", "VideoWidth" and
// "ResolutionName"; also handed to the sensor controllers, which read the
// width and the height.
class VideoResolution
{
public:
    int getVideoHeight() const;
    void setVideoHeight(int p_nVideoHeight);

    int getVideoWidth() const;
    void setVideoWidth(int p_nVideoWidth);

    const char* getResolutionName() const;
    bool setResolutionName(const char* p_szResolutionName);

private:
    int m_nVideoHeight = 0;
    int m_nVideoWidth = 0;
    BoundedText<33> m_szResolutionName;
};

#endif
