#ifndef HANDLERS_VIDEOOSDINFOEXCONFIGUREHANDLER_H
#define HANDLERS_VIDEOOSDINFOEXCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates "VideoOSDInfoExConfigure.xml" (OSD fonts per camera, position
// type, time display) into the node of "DeviceOSDInfo".
class VideoOSDInfoExConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
