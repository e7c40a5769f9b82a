#include "handlers/PrivilegeGroupXmlHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PrivilegeGroupConfig.h"
#include "records/PrivilegeGroup.h"

#include <vector>

int PrivilegeGroupXmlHandler::configuerHandler(const std::string& p_strOldPath)
{
    PrivilegeGroupConfig oReader;
    oReader.setPath(p_strOldPath);
    std::vector<PrivilegeGroup> vecGroups;
    if (oReader.getPrivilegeGroupList(vecGroups) != 0 || vecGroups.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("PrivilegeGroup", vecGroups);
}
