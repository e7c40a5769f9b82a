/*
 * Reads the list through a reader built directly on the old path and writes it as one node.
 */
#include "handlers/AVStreamMulticastAddrConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/AVStreamMulticastAddrConfig.h"
#include "records/AVStreamMulticastAddr.h"

int AVStreamMulticastAddrConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    AVStreamMulticastAddrConfig oReader(1, p_strOldPath);
    std::vector<AVStreamMulticastAddr> vecList;
    // The read runs first, so the emptiness test sees its result; a failed read and an empty list
    // both end here with nothing written.
    if (!oReader.getAVStreamMulticastAddrList(vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("AVStreamMulticastAddr", vecList);
}
