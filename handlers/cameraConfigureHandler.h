#ifndef HANDLERS_CAMERACONFIGUREHANDLER_H
#define HANDLERS_CAMERACONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the camera's capability set: the fixed ability file first, then
// the old "cameraConfigure.xml" over it, into the node of "CameraConfigureEx".
class cameraConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
