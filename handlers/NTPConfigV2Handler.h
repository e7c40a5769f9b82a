#ifndef HANDLERS_NTPCONFIGV2HANDLER_H
#define HANDLERS_NTPCONFIGV2HANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the old NTP settings file "NTPConfigV2.xml", which holds them in the
// current form, into the node of "NTPParamV2". A successful write sets
// g_nNTPConfigV2Flag.
class NTPConfigV2Handler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

// 1 once an NTPConfigV2Handler has written its node; never cleared.
extern int g_nNTPConfigV2Flag;

#endif
