#ifndef HANDLERS_MOTIONDETECTIONEVENTV2HANDLER_H
#define HANDLERS_MOTIONDETECTIONEVENTV2HANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the motion detection events of the old file into the node of
// "MotionDetectionEventV2".
class MotionDetectionEventV2Handler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
