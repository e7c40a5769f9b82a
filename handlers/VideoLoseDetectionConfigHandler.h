#ifndef HANDLERS_VIDEOLOSEDETECTIONCONFIGHANDLER_H
#define HANDLERS_VIDEOLOSEDETECTIONCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates every video-loss event of "VideoLoseDetectionConfig.xml",
// whatever its device id, into the node of "VideoLoseDetectionEvent".
class VideoLoseDetectionConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
