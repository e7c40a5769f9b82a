#ifndef OLDCONFIG_MTUPARAMCONFIG_H
#define OLDCONFIG_MTUPARAMCONFIG_H

#include <string>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/MTUParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old MTU file ("MTUParamConfig.xml"): node "MTUParam",
// strict. Opens with an existence test first.
class MTUParamConfig : public XmlConfigureTool {
public:
    MTUParamConfig();
    ~MTUParamConfig();

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // 0 stored, -1 node missing, -2 value missing.
    int getMTUParam(MTUParam& param);
    bool close();

private:
    int m_nMode;
    OldXmlReaderFrame m_frame;
};

#endif
