#ifndef OLDCONFIG_BLINDAREAPARAMCONFIG_H
#define OLDCONFIG_BLINDAREAPARAMCONFIG_H

#include <string>
#include <vector>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/BlindAreaParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old privacy-mask file ("BlindAreaParamConfig.xml"): the
// "BlindAreaParam" nodes of one device id with their colour, mosaic and
// rectangles. Opens with a retry by creating (root "BlindAreaParamConfig").
class BlindAreaParamConfig {
public:
    BlindAreaParamConfig();
    ~BlindAreaParamConfig();

    BlindAreaParamConfig(const BlindAreaParamConfig&) = delete;
    BlindAreaParamConfig& operator=(const BlindAreaParamConfig&) = delete;

    bool open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    // Appends the entries whose "DeviceID" equals deviceId exactly; true when
    // the list is not empty afterwards.
    bool getBlindAreaParamList(const std::string& deviceId, std::vector<BlindAreaParam>& list);
    bool close();

private:
    void readBlindAreaParam(SafePointer<XmlConfigureNode>& node, BlindAreaParam& param);
    void readColorParam(SafePointer<XmlConfigureNode> node, ColorParam& color);
    void readMosaicParam(SafePointer<XmlConfigureNode> node, MosaicParam& mosaic);
    void readAreaParamList(SafePointer<XmlConfigureNode> node, std::vector<AreaParam>& list);

    std::string m_strPath;
    int m_nMode;
    XmlConfigureTool m_tool;
    OldXmlReaderFrame m_frame;
};

#endif
