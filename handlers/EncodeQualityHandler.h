#ifndef HANDLERS_ENCODEQUALITYHANDLER_H
#define HANDLERS_ENCODEQUALITYHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the device's rows of the database table "encode_quality", grouped
// by camera, into the node of "DeviceVideoEncodeQuality".
class EncodeQualityHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
