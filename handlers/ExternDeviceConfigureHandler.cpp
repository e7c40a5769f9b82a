#include "handlers/ExternDeviceConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/ExternDeviceConfig.h"
#include "records/CashRegistersParam.h"
#include "records/PTZKeyboardParam.h"
#include "records/ScanRegistersParam.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlConfigureTool.h"

namespace {

// Whether the old file opens at all: the section reads answer false both
// for an unreadable file and for a missing section.
bool isReadable(const std::string& p_strOldPath)
{
    XmlConfigureTool oTool;
    if (!oTool.open(firmwarePath(p_strOldPath), 1, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    oTool.close();
    return true;
}

}  // namespace

int ExternDeviceConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    const std::string strPath = p_strOldPath;
    ExternDeviceConfig oReader(1, strPath);
    bool bFound = false;
    bool bWriteFailed = false;

    PTZKeyboardParam oKeyboard;
    if (oReader.getPTZKeyboardParam(oKeyboard)) {
        bFound = true;
        bWriteFailed |= HandlerFrame::write("PTZKeyboardParam", oKeyboard) != HandlerFrame::kDone;
    }
    CashRegistersParam oCashRegisters;
    if (oReader.getCashRegistersParam(oCashRegisters)) {
        bFound = true;
        bWriteFailed |= HandlerFrame::write("CashRegistersParam", oCashRegisters) != HandlerFrame::kDone;
    }
    ScanRegistersParam oScanRegisters;
    if (oReader.getScanRegistersParam(oScanRegisters)) {
        bFound = true;
        bWriteFailed |= HandlerFrame::write("ScanRegistersParam", oScanRegisters) != HandlerFrame::kDone;
    }

    if (bWriteFailed) {
        return HandlerFrame::kNotWritten;
    }
    if (!bFound && !isReadable(strPath)) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::kDone;
}
