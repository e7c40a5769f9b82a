#ifndef HANDLERS_WEBCONFIGUREHANDLER_H
#define HANDLERS_WEBCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the web language and the FTP and Telnet switches of
// "WebConfigure.xml" into the node of "SystemServiceInfo".
class WebConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
