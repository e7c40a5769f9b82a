#ifndef HANDLERS_NTPTABLEHANDLER_H
#define HANDLERS_NTPTABLEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

class NTPParam;
class NTPParamV2;

// Migrates the database table "ntp_param" (IP protocol version 1) into the
// node of "NTPParamV2", unless "NTPConfigV2.xml" has been migrated or still
// exists at its fixed path (the run is told it gave way, and handles the
// table again when that file's own item fails).
class NTPTableHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

    void convertNTPParam(const NTPParam& p_oOld, NTPParamV2& p_oNew);
};

#endif
