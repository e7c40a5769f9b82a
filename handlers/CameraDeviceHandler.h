#ifndef HANDLERS_CAMERADEVICEHANDLER_H
#define HANDLERS_CAMERADEVICEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "camera_device" (the device's cameras, by camera id)
// into the node of "CameraDevice".
class CameraDeviceHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
