#ifndef HANDLERS_BITRATETYPEHANDLER_H
#define HANDLERS_BITRATETYPEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the whole dictionary table "bitrate_type" into the node of
// "BitrateType".
class BitrateTypeHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
