#include "handlers/VideoLoseDetectionConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/VideoLoseDetectionConfig.h"
#include "records/VideoLoseDetectionEvent.h"

int VideoLoseDetectionConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    VideoLoseDetectionConfig oReader;
    if (!oReader.open(p_strOldPath, 1, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<VideoLoseDetectionEvent> vecList;
    if (!oReader.getVideoLoseDetectionEventList(vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("VideoLoseDetectionEvent", vecList);
}
