#include "handlers/PTZParamConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PTZParamConfig.h"
#include "records/PTZParam.h"
#include "records/PTZParamEx.h"

#include <cstdio>

int PTZParamConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    PTZParamConfig oReader(1, p_strOldPath);
    PTZParamEx oParam;
    int nInternalPTZId = 0;
    if (oReader.getInternalPTZParam(nInternalPTZId)) {
        printf("PTZParamConfigureHandler::configuerHandler nInternalPTZId = %d\n", nInternalPTZId);
        oParam.setInternalPTZId(nInternalPTZId);
    } else {
        nInternalPTZId = 0;
    }
    std::vector<PTZParam> vecList;
    if (!oReader.getPTZParamList(vecList)) {
        printf("objPTZParamConfig.getPTZParamList Failed ! ");
        if (!oReader.wasLoaded()) {
            return HandlerFrame::kUnreadable;
        }
    }
    if (vecList.empty()) {
        PTZParam oDefault;
        oDefault.setPTZDeviceId(nInternalPTZId);
        vecList.push_back(oDefault);
    }
    oParam.setPTZParamList(vecList);
    return HandlerFrame::write("PTZParam", oParam);
}
