#ifndef HANDLERS_OSDFONTCONFIGUREHANDLER_H
#define HANDLERS_OSDFONTCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the OSD fonts of the old file "OSDFontConfigure.xml" into the node
// of "VideoOSDFont".
class OSDFontConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
