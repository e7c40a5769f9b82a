#include "handlers/HandlerFrame.h"

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"

const int HandlerFrame::kDone;
const int HandlerFrame::kUnreadable;
const int HandlerFrame::kNotWritten;

bool HandlerFrame::isFileExist(const char* p_szDevicePath)
{
    return DiskManager::isFileExist(firmwarePath(p_szDevicePath).c_str());
}
