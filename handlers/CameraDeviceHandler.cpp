#include "handlers/CameraDeviceHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/CameraDevice.h"

int CameraDeviceHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    std::vector<CameraDevice> vecList;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getCameraDeviceList(strDeviceId.c_str(), vecList);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("CameraDevice", vecList);
}
