#ifndef HANDLERS_DDNSCONFIGUREXMLHANDLER_H
#define HANDLERS_DDNSCONFIGUREXMLHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the old DDNS provider list ("DDNSConfigure.xml") into the node of
// "DDNSProvider".
class DDNSConfigureXmlHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
