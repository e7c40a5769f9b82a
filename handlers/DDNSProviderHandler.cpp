#include "handlers/DDNSProviderHandler.h"

#include "handlers/HandlerFrame.h"

int DDNSProviderHandler::configuerHandler(const std::string&)
{
    return HandlerFrame::kDone;
}
