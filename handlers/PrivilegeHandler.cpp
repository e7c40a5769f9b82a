#include "handlers/PrivilegeHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PrivilegeListRead.h"
#include "records/Privilege.h"

#include <vector>

int PrivilegeHandler::configuerHandler(const std::string& p_strOldPath)
{
    std::vector<Privilege> vecPrivileges;
    if (!readPrivilegeList(p_strOldPath, vecPrivileges) || vecPrivileges.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("Privilege", vecPrivileges);
}
