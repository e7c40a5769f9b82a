#include "handlers/SpecialCustomConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/SpecialCustomConfig.h"
#include "records/SpecialCustom.h"

int SpecialCustomConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    SpecialCustomConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY) || !oReader.isLoaded()) {
        return HandlerFrame::kUnreadable;
    }
    SpecialCustom oParam;
    bool bFlag = false;
    oReader.getBitRateShowFlag(bFlag);
    oParam.setBitRateShowFlag(bFlag);
    bFlag = false;
    oReader.getDisplayInfoShowFlag(bFlag);
    oParam.setDispalyInfoShowFlag(bFlag);
    bFlag = false;
    oReader.getEncodeTypeShowFlag(bFlag);
    oParam.setEncodeTypeShowFlag(bFlag);
    bFlag = false;
    oReader.getFrameRateShowFlag(bFlag);
    oParam.setFrameRateShowFlag(bFlag);
    bFlag = false;
    oReader.getResolutionNameShowFlag(bFlag);
    oParam.setResolutionNameShowFlag(bFlag);
    bFlag = false;
    oReader.getStreamNameShowFlag(bFlag);
    oParam.setStreamNameShowFlag(bFlag);
    return HandlerFrame::write("SpecialCustom", oParam);
}
