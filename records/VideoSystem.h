#ifndef RECORDS_VIDEOSYSTEM_H
#define RECORDS_VIDEOSYSTEM_H

#include "records/BoundedText.h"

// One row of the old video-system dictionary (table video_system).
// Written as a "VideoSystem" element.
class VideoSystem
{
public:
    int getVideoSystemId() const;
    void setVideoSystemId(int p_nVideoSystemId);

    const char* getVideoSystemName() const;
    bool setVideoSystemName(const char* p_szVideoSystemName);

private:
    int m_nVideoSystemId = 0;
    BoundedText<17> m_szVideoSystemName;
};

#endif
