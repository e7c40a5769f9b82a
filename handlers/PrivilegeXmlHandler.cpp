#include "handlers/PrivilegeXmlHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PrivilegeConfig.h"
#include "records/Privilege.h"

#include <vector>

int PrivilegeXmlHandler::configuerHandler(const std::string& p_strOldPath)
{
    PrivilegeConfig oReader;
    oReader.setPath(p_strOldPath);
    std::vector<Privilege> vecPrivileges;
    if (oReader.getPrivilegeList(vecPrivileges) != 0 || vecPrivileges.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("Privilege", vecPrivileges);
}
