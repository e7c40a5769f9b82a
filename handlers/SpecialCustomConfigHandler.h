#ifndef HANDLERS_SPECIALCUSTOMCONFIGHANDLER_H
#define HANDLERS_SPECIALCUSTOMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the six stream information show switches of
// "SpecialCustomConfig.xml" into the node of "SpecialCustom". An old file
// that cannot be read gives -1 and no node of defaults.
class SpecialCustomConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
