#ifndef HANDLERS_USERDEFINEPARAMCONFIGUREHANDLER_H
#define HANDLERS_USERDEFINEPARAMCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Copies the user-defined parameter groups ("UserDefineParamConfigure.xml")
// verbatim into the node of "UserDefineParam".
class UserDefineParamConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
