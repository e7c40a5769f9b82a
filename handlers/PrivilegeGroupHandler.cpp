#include "handlers/PrivilegeGroupHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PrivilegeListRead.h"
#include "records/PrivilegeGroup.h"

#include <vector>

int PrivilegeGroupHandler::configuerHandler(const std::string& p_strOldPath)
{
    std::vector<PrivilegeGroup> vecGroups;
    if (!readPrivilegeGroupList(p_strOldPath, vecGroups) || vecGroups.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("PrivilegeGroup", vecGroups);
}
