#include "handlers/NTPConfigV2Handler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/NTPConfigV2.h"
#include "records/NTPParamV2.h"

int g_nNTPConfigV2Flag = 0;

int NTPConfigV2Handler::configuerHandler(const std::string& p_strOldPath)
{
    NTPConfigV2 oReader(1, p_strOldPath);
    NTPParamV2 oParam;
    if (oReader.getNTPParam(oParam) != 0) {
        return HandlerFrame::kUnreadable;
    }
    const int nResult = HandlerFrame::writeAsList("NTPParamV2", oParam);
    if (nResult == HandlerFrame::kDone) {
        g_nNTPConfigV2Flag = 1;
    }
    return nResult;
}
