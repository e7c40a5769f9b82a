#ifndef HANDLERS_RECORDPOLICYCONFIGUREHANDLER_H
#define HANDLERS_RECORDPOLICYCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the old record policies ("RecordPolicyInfo.xml") unchanged into
// the node of "RecordPolicy".
class RecordPolicyConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
