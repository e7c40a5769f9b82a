#ifndef TECHNIC_XMLPARAMETERCONFIG_H
#define TECHNIC_XMLPARAMETERCONFIG_H

#include <string>

class DVXmlDocument;
class TiXmlElement;

// Read-only access to a parameter file: root "ParameterConfig" holding
// sections ("Config" with a "name") of parameters ("parameter" with "name"
// and "value"). The text is converted to the caller's charset at load.
class XmlParameterConfig {
public:
    XmlParameterConfig();
    virtual ~XmlParameterConfig();

    // path is a device path, opened through firmwarePath(); the messages
    // show it as given. A text declared UTF-8 that holds GB2312 values is
    // read value by value (xmlValuesToUtf8); bytes that are neither refuse
    // the file.
    bool LoadXMLFile(const std::string& path, int charset);
    void close();

    // First section with that name; null for an empty name, without a
    // loaded root, or when none matches. Valid until the next load or close.
    TiXmlElement* getConfigNode(const std::string& name);
    // First "parameter" child of config with that name, or null.
    TiXmlElement* getParameterElement(TiXmlElement* config, const std::string& name);
    // False for a null section, an empty name or a missing parameter (value
    // unchanged); else value = its "value" attribute ("" when missing), true.
    bool getParameter(TiXmlElement* config, const std::string& name, std::string& value);
    // As above, the text read by strtol (0 when empty or not a number).
    bool getParameter(TiXmlElement* config, const std::string& name, int& value);

private:
    XmlParameterConfig(const XmlParameterConfig&) = delete;
    XmlParameterConfig& operator=(const XmlParameterConfig&) = delete;

    bool failLoad(const std::string& path);

    std::string m_strPath;
    DVXmlDocument* m_pDocument;
    TiXmlElement* m_pRoot;
    int m_nFileIsUtf8;
};

#endif
