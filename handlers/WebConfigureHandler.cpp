#include "handlers/WebConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/WebParameterConfig.h"
#include "records/SystemServiceInfo.h"

int WebConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    WebParameterConfig oReader;
    if (!oReader.readConfigFile(p_strOldPath.c_str())) {
        return HandlerFrame::kUnreadable;
    }
    SystemServiceInfo oParam;
    oParam.setFTPEnableFlag(oReader.getFTPEnableFlag());
    oParam.setTelnetEnableFlag(oReader.getTelnetEnableFlag());
    const int nLanguage = oReader.getWebLanguage();
    oParam.setWebLanguageID(nLanguage);
    return HandlerFrame::write("SystemServiceInfo", oParam);
}
