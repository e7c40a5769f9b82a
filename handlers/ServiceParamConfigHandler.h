#ifndef HANDLERS_SERVICEPARAMCONFIGHANDLER_H
#define HANDLERS_SERVICEPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the UPnP and the Bonjour switch of "ServiceParamConfig.xml" into
// the nodes of "UpnpServiceParam" and "BonjourServiceParam" (in that
// order). An old file that cannot be read gives -1 and writes neither node;
// a failed write gives -2, after the other node has been tried.
class ServiceParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
