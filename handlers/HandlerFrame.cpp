#include "handlers/HandlerFrame.h"

#include "extract/IConfiguerHandler.h"

const int HandlerFrame::kDone;
const int HandlerFrame::kUnreadable;
const int HandlerFrame::kNotWritten;

bool HandlerFrame::isFileExist(const char* p_szDevicePath)
{
    // An old file whose item the run has passed counts as gone.
    return IConfiguerHandler::isOldFilePresent(p_szDevicePath);
}
