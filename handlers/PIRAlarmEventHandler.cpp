#include "handlers/PIRAlarmEventHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PIRAlarmConfigXml.h"
#include "records/PIRAlarmEvent.h"

#include <vector>

int PIRAlarmEventHandler::configuerHandler(const std::string& p_strOldPath)
{
    PIRAlarmConfigXml oReader;
    oReader.setPath(p_strOldPath);
    std::vector<PIRAlarmEvent> vecEvents;
    if (oReader.readPIRAlarmEvent(vecEvents) != 0 || vecEvents.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("PIRAlarmEvent", vecEvents);
}
