#ifndef HANDLERS_OCCLUSIONDETECTIONCONFIGHANDLER_H
#define HANDLERS_OCCLUSIONDETECTIONCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the occlusion detection events of the old file into the node of
// "OcclusionDetectionEvent".
class OcclusionDetectionConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
