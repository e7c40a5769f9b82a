#include "handlers/DDNSParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DDNSParamConfig.h"
#include "records/DDNSParamV2.h"

int g_nDDNSParamConfigFlag = 0;

int DDNSParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    DDNSParamConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    DDNSParamV2 oParam;
    if (oReader.getDDNSParam(oParam) != 0) {
        oReader.close();
        return HandlerFrame::kUnreadable;
    }
    oReader.close();
    const int nResult = HandlerFrame::write("DDNSParamV2", oParam);
    if (nResult == HandlerFrame::kDone) {
        g_nDDNSParamConfigFlag = 1;
    }
    return nResult;
}
