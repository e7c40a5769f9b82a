#include "handlers/MotionDetectionEventV2Handler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MotionDetectionEventV2Config.h"
#include "records/MotionDetectionEventV2.h"

#include <vector>

int MotionDetectionEventV2Handler::configuerHandler(const std::string& p_strOldPath)
{
    MotionDetectionEventV2Config oReader;
    oReader.setPath(p_strOldPath);
    std::vector<MotionDetectionEventV2> vecEvents;
    if (oReader.readMotionDetectionEvent(vecEvents) != 0 || vecEvents.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("MotionDetectionEventV2", vecEvents);
}
