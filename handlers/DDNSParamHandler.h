#ifndef HANDLERS_DDNSPARAMHANDLER_H
#define HANDLERS_DDNSPARAMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

class DDNSParam;
class DDNSParamV2;

// Migrates the database table "ddns_param" into the node of "DDNSParamV2",
// unless the old settings file has been migrated or still exists at its
// fixed path (the run is told it gave way, and handles the table again when
// that file's own item fails). Account name and password are written encoded.
class DDNSParamHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

    void convertDDNSParam(const DDNSParam& p_oOld, DDNSParamV2& p_oNew);
};

#endif
