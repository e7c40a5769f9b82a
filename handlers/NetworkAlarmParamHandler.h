#ifndef HANDLERS_NETWORKALARMPARAMHANDLER_H
#define HANDLERS_NETWORKALARMPARAMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the network alarm settings of the fixed old file
// "/mnt/mtd/code/config_file/NetworkAlarmParam.xml" into the node of
// "NetworkAlarmParam" (the old path of the item is not read).
class NetworkAlarmParamHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
