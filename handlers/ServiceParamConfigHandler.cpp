#include "handlers/ServiceParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/ServiceParamConfig.h"
#include "records/BonjourServiceParam.h"
#include "records/UpnpServiceParam.h"

int ServiceParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    ServiceParamConfig oReader(1, p_strOldPath);
    UpnpServiceParam oUpnp;
    if (!oReader.getUpnpServiceParam(oUpnp) || !oReader.wasLoaded()) {
        return HandlerFrame::kUnreadable;
    }
    BonjourServiceParam oBonjour;
    if (!oReader.getBonjourServiceParam(oBonjour) || !oReader.wasLoaded()) {
        return HandlerFrame::kUnreadable;
    }
    const int nUpnp = HandlerFrame::write("UpnpServiceParam", oUpnp);
    const int nBonjour = HandlerFrame::write("BonjourServiceParam", oBonjour);
    return (nUpnp == HandlerFrame::kDone && nBonjour == HandlerFrame::kDone) ? HandlerFrame::kDone
                                                                             : HandlerFrame::kNotWritten;
}
