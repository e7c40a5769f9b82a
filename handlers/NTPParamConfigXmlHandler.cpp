#include "handlers/NTPParamConfigXmlHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/NTPParamConfig.h"
#include "records/NTPParam.h"
#include "records/NTPParamV2.h"

int NTPParamConfigXmlHandler::configuerHandler(const std::string& p_strOldPath)
{
    NTPParamConfig oReader(1, p_strOldPath);
    NTPParam oOld;
    if (!oReader.getNTPParam(oOld)) {
        return HandlerFrame::kUnreadable;
    }
    NTPParamV2 oNew;
    convertNTPParam(oOld, oNew);
    return HandlerFrame::writeAsList("NTPParamV2", oNew);
}

void NTPParamConfigXmlHandler::convertNTPParam(const NTPParam& p_oOld, NTPParamV2& p_oNew)
{
    p_oNew.setNTPEnableFlag(p_oOld.getNTPEnableFlag());
    p_oNew.setNTPIp(p_oOld.getNTPIp());
    p_oNew.setNTPPort(p_oOld.getNTPPort());
    p_oNew.setRunTime(p_oOld.getNTPRunTime());
    p_oNew.setIPProtoVer(p_oOld.getIPProtoVer());
}
