#include "handlers/DDNSConfigureXmlHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DDNSConfig.h"
#include "records/DDNSProvider.h"

#include <vector>

int DDNSConfigureXmlHandler::configuerHandler(const std::string& p_strOldPath)
{
    DDNSConfig oReader(p_strOldPath);
    std::vector<DDNSProvider> vecProviders;
    if (!oReader.getDDNSProviderList(vecProviders) || vecProviders.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("DDNSProvider", vecProviders);
}
