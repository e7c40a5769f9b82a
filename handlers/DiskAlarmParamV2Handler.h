#ifndef HANDLERS_DISKALARMPARAMV2HANDLER_H
#define HANDLERS_DISKALARMPARAMV2HANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the disk alarm settings of the fixed old file
// "/mnt/mtd/code/config_file/DiskAlarmParamV2.xml" into the node of
// "DiskAlarmParamV2" (the old path of the item is not read).
class DiskAlarmParamV2Handler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
