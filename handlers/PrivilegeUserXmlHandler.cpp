#include "handlers/PrivilegeUserXmlHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PrivilegeUserConfig.h"
#include "records/DV_PrivilegeUser.h"

#include <vector>

int PrivilegeUserXmlHandler::configuerHandler(const std::string& p_strOldPath)
{
    PrivilegeUserConfig oReader;
    oReader.setPath(p_strOldPath);
    std::vector<DV_PrivilegeUser> vecUsers;
    if (oReader.getPrivilegeUserList(vecUsers) != 0 || vecUsers.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("DV_PrivilegeUser", vecUsers);
}
