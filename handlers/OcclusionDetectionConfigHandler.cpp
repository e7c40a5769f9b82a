#include "handlers/OcclusionDetectionConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/OcclusionDetectionConfig.h"
#include "records/OcclusionDetectionEvent.h"

#include <vector>

int OcclusionDetectionConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    OcclusionDetectionConfig oReader;
    if (!oReader.open(p_strOldPath, 1, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<OcclusionDetectionEvent> vecEvents;
    if (!oReader.getOcclusionDetectionEventList(vecEvents) || vecEvents.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("OcclusionDetectionEvent", vecEvents);
}
