#ifndef HANDLERS_NTPPARAMCONFIGXMLHANDLER_H
#define HANDLERS_NTPPARAMCONFIGXMLHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

class NTPParam;
class NTPParamV2;

// Migrates the older NTP settings file "NTPParamConfig.xml" into the node of
// "NTPParamV2".
class NTPParamConfigXmlHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

    void convertNTPParam(const NTPParam& p_oOld, NTPParamV2& p_oNew);
};

#endif
