#ifndef TECHNIC_XMLCONFIGUREITEM_H
#define TECHNIC_XMLCONFIGUREITEM_H

#include <string>

class TiXmlElement;
class XmlConfigureNode;

// View of one "ConfigItem" element of an old-format configuration file: a
// set of properties. A view does not own an element that belongs to a
// document. An item made by XmlConfigureItem(int) is detached: it owns its new
// element until XmlConfigureNode::addConfigItem hands the element to a node,
// and deletes it if it is never added.
class XmlConfigureItem {
public:
    // Detached item with a new, empty "ConfigItem" element.
    explicit XmlConfigureItem(int charset);
    // View of an existing element.
    XmlConfigureItem(TiXmlElement* element, int charset);
    ~XmlConfigureItem();

    TiXmlElement* getElement() const;
    int getCharset() const;

    bool getProperty(const std::string& key, std::string& value) const;
    bool getProperty(const std::string& key, int& value) const;
    bool getProperty(const std::string& key, bool& value) const;
    bool getProperty(const std::string& key, double& value) const;

    // Set the attribute key (an int as decimal text); 1 on success, 0 when
    // the view has no element or the text is null.
    int setProperty(const std::string& key, const char* value);
    int setProperty(const std::string& key, int value);
    int setProperty(const std::string& key, const std::string& value);

private:
    friend class XmlConfigureNode;

    XmlConfigureItem(const XmlConfigureItem&) = delete;
    XmlConfigureItem& operator=(const XmlConfigureItem&) = delete;

    TiXmlElement* m_pElement;
    int m_nCharset;
    bool m_bOwnsElement;
};

#endif
