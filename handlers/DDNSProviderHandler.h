#ifndef HANDLERS_DDNSPROVIDERHANDLER_H
#define HANDLERS_DDNSPROVIDERHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// The database table "ddns_provider": nothing to migrate (the provider list
// comes from "DDNSConfigure.xml").
class DDNSProviderHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
