#ifndef HANDLERS_VIDEOSYSTEMHANDLER_H
#define HANDLERS_VIDEOSYSTEMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the whole dictionary table "video_system" into the node of
// "VideoSystemList".
class VideoSystemHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
