#ifndef OLDCONFIG_USERDEFINEPARAMCONFIG_H
#define OLDCONFIG_USERDEFINEPARAMCONFIG_H

#include <memory>
#include <string>
#include <vector>

#include "oldconfig/OldXmlReaderFrame.h"
#include "records/UserDefineParam.h"
#include "technic/XmlConfigureTool.h"

// Reader of the old free-form parameter groups ("UserDefineParamConfigure.xml",
// "CMSRegisterInfoConfigure.xml"): every named node of the root except
// "version" is one group, its items the (type, value) pairs. Opens on demand
// in the mode given to the constructor, never creating the file.
class UserDefineParamConfig {
public:
    UserDefineParamConfig(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode);
    ~UserDefineParamConfig();

    UserDefineParamConfig(const UserDefineParamConfig&) = delete;
    UserDefineParamConfig& operator=(const UserDefineParamConfig&) = delete;

    bool open();
    bool close();
    // Appends one record per group that has items; false when the file
    // cannot be loaded or the root has no named node.
    bool getUserDefineParamList(std::vector<UserDefineParam>& list);

private:
    int m_nMode;
    std::string m_strPath;
    std::unique_ptr<XmlConfigureTool> m_pTool;
    OldXmlReaderFrame m_frame;
    bool m_bOpened;
    XmlConfigureTool::OPEN_MODE m_eOpenMode;
};

#endif
