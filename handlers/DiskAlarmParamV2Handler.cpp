#include "handlers/DiskAlarmParamV2Handler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DiskAlarmParamV2Config.h"
#include "records/DiskAlarmParamV2.h"

int DiskAlarmParamV2Handler::configuerHandler(const std::string&)
{
    DiskAlarmParamV2Config oReader;
    DiskAlarmParamV2 oParam;
    if (oReader.readDiskAlarmParam(oParam) != 0) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("DiskAlarmParamV2", oParam);
}
