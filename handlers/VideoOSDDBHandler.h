#ifndef HANDLERS_VIDEOOSDDBHANDLER_H
#define HANDLERS_VIDEOOSDDBHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

class VideoOSDInfo;
class VideoOSDInfoEx;

// Migrates the table "video_osd" into the node of "DeviceOSDInfo": one OSD
// font entry per camera and image format (the image format is dropped),
// positions as floats; position type and time display stay 0.
class VideoOSDDBHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

private:
    void convertVideoOSDInfo(const VideoOSDInfo& p_oOld, VideoOSDInfoEx& p_oNew);
};

#endif
