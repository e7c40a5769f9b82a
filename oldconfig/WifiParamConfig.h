#ifndef OLDCONFIG_WIFIPARAMCONFIG_H
#define OLDCONFIG_WIFIPARAMCONFIG_H

#include <string>
#include <vector>

#include "oldconfig/OldXmlReaderFrame.h"
#include "oldconfig/RejectedValue.h"
#include "records/WifiParam.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old Wi-Fi settings file ("WifiParamConfig.xml"): every
// "WifiParam" section of the root, with the network name and the password
// stored encoded and handed back decoded. It writes no settings of its own
// and never shows a network name or a password.
class WifiParamConfig {
public:
    WifiParamConfig();
    // Closes (the result is ignored).
    ~WifiParamConfig();

    // Loads the file (a device path) in the mode asked; when that fails, goes
    // on with a new document whose root is "WifiParamConfig". That document
    // is written by close only when no file existed at the path: a file that
    // is there but does not load is left as it is. False only when the new
    // document cannot be started either.
    bool open(int p_nCharset, const std::string& p_strFilePath, XmlConfigureTool::OPEN_MODE p_eOpenMode);
    // Appends one record per "WifiParam" section, in document order; false
    // (list unchanged) when there is none.
    bool getWifiParam(std::vector<WifiParam>& p_vecWifiParam);
    // The network names and passwords of the last getWifiParam that their
    // records do not hold whole (a value that does not decode cleanly, one
    // longer than its field), by section (from 0, in document order).
    const RejectedValues& rejectedValues() const;
    // Writes a document started by open for a missing file; a loaded file
    // is never written. True unless that write fails.
    bool close();

private:
    WifiParamConfig(const WifiParamConfig&) = delete;
    WifiParamConfig& operator=(const WifiParamConfig&) = delete;

    void parseWifiParam(const SafePointer<XmlConfigureNode>& p_spNode, WifiParam& p_oWifiParam,
                        std::size_t p_nSection);

    std::string m_strFilePath;
    int m_nCharset;
    XmlConfigureTool m_xmlTool;
    OldXmlReaderFrame m_oFrame;
    RejectedValues m_vecRejected;
};

#endif
