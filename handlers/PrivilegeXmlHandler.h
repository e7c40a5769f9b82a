#ifndef HANDLERS_PRIVILEGEXMLHANDLER_H
#define HANDLERS_PRIVILEGEXMLHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the rights of the user groups of the old file "Privilege.xml" into
// the node of "Privilege".
class PrivilegeXmlHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
