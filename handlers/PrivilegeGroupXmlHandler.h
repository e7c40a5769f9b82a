#ifndef HANDLERS_PRIVILEGEGROUPXMLHANDLER_H
#define HANDLERS_PRIVILEGEGROUPXMLHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the user groups of the old file "PrivilegeGroup.xml" into the node
// of "PrivilegeGroup".
class PrivilegeGroupXmlHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
