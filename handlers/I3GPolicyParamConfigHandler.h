#ifndef HANDLERS_I3GPOLICYPARAMCONFIGHANDLER_H
#define HANDLERS_I3GPOLICYPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the 3G connection policy of the old file
// "I3GPolicyParamConfig.xml" into the node of "I3GPolicyParam".
class I3GPolicyParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
