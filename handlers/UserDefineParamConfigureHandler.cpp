#include "handlers/UserDefineParamConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/UserDefineParamConfig.h"
#include "records/UserDefineParam.h"

int UserDefineParamConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    UserDefineParamConfig oReader(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY);
    std::vector<UserDefineParam> vecList;
    if (!oReader.getUserDefineParamList(vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("UserDefineParam", vecList);
}
