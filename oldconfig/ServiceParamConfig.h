#ifndef OLDCONFIG_SERVICEPARAMCONFIG_H
#define OLDCONFIG_SERVICEPARAMCONFIG_H

#include <string>

#include "records/BonjourServiceParam.h"
#include "records/UpnpServiceParam.h"

// Reader of the old service-discovery switches ("ServiceParamConfig.xml").
// Each getter opens the file with a tool of its own (creating the document
// when the file cannot be loaded) and closes it again; a missing node
// answers with the switch off and adds a default node to that document,
// which reaches the disk only when the document was created for a file that
// did not exist.
class ServiceParamConfig {
public:
    ServiceParamConfig(int mode, const std::string& path);
    ~ServiceParamConfig();

    // False only when the file can neither be opened nor created.
    bool getUpnpServiceParam(UpnpServiceParam& param);
    bool getBonjourServiceParam(BonjourServiceParam& param);
    // Whether the last getter read the file itself (not a created document).
    bool wasLoaded() const;

private:
    // Reads the switch of nodeName / valueName into flag: untouched when the
    // node has no such value, false when the node is missing. False only
    // when the file can neither be opened nor created.
    bool readSwitch(const char* nodeName, const char* valueName, bool& flag);

    std::string m_strPath;
    int m_nMode;
    bool m_bLoaded = false;
};

#endif
