#ifndef HANDLERS_PRIVILEGEUSERXMLHANDLER_H
#define HANDLERS_PRIVILEGEUSERXMLHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the user accounts of the old file "PrivilegeUser.xml" into the node
// of "DV_PrivilegeUser", every value as stored.
class PrivilegeUserXmlHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
