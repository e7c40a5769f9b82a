#ifndef TECHNIC_XMLCONFIGURENODE_H
#define TECHNIC_XMLCONFIGURENODE_H

#include <string>
#include <vector>

#include "technic/SafePointer.h"
#include "technic/XmlConfigureItem.h"

class TiXmlElement;

// View of one "Configure" element of an old-format configuration file: its
// name, its properties, its child nodes and its items. Views handed out by a
// node or a tool do not own their elements and stay valid until the tool is
// opened again or destroyed. A node made by XmlConfigureNode(name, charset)
// is detached: it owns its new element until it is added to a parent, and
// deletes it if it is never added.
//
// The node scan visits the first child element named "Configure" and every
// element after it, whatever its name; the item scan does the same from the
// first "ConfigItem" child. List operations append without clearing.
class XmlConfigureNode {
public:
    // Detached node: a new "Configure" element with the attribute name.
    XmlConfigureNode(const std::string& name, int charset);
    // View of an existing element.
    XmlConfigureNode(TiXmlElement* element, int charset);
    ~XmlConfigureNode();

    TiXmlElement* getElement() const;
    int getCharset() const;

    // The "name" attribute: true; missing: false, name unchanged.
    bool getNodeName(std::string& name);

    // Node scan: the first element whose name equals name. The scan stops
    // with false at an element without a "name" attribute.
    bool getConfigNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const;
    // Node scan: every element whose name equals name (elements without a
    // name are skipped); true when one was appended.
    bool getConfigNodeList(const std::string& name, std::vector<SafePointer<XmlConfigureNode> >& list) const;
    // Node scan: every element that has a name; true when one was appended.
    bool getAllConfigNodeList(std::vector<SafePointer<XmlConfigureNode> >& list) const;
    // Item scan: every element; true when there is a "ConfigItem" child.
    bool getItemList(std::vector<SafePointer<XmlConfigureItem> >& list) const;

    // Append the element of a detached node or item (not a copy) as the last
    // child; this node's element then owns it. Nothing happens for an empty
    // handle, an element that already has a parent, or when this node lies
    // inside the added one.
    void addConfigNode(SafePointer<XmlConfigureNode>& node);
    void addConfigItem(SafePointer<XmlConfigureItem> item);

    bool getProperty(const std::string& key, std::string& value) const;
    bool getProperty(const std::string& key, int& value) const;
    bool getProperty(const std::string& key, bool& value) const;
    bool setProperty(const std::string& key, bool value);
    // A pointer (a text included: there is no text setter here) would
    // silently become the bool "true": refused at compile time.
    template <class T>
    bool setProperty(const std::string& key, T* value) = delete;

private:
    XmlConfigureNode(const XmlConfigureNode&) = delete;
    XmlConfigureNode& operator=(const XmlConfigureNode&) = delete;

    bool canAdopt(TiXmlElement* child) const;
    // Node scan: appends a view of every element that has a name, or whose
    // name equals *name; true when one was appended.
    bool appendNodeViews(const std::string* name, std::vector<SafePointer<XmlConfigureNode> >& list) const;

    TiXmlElement* m_pElement;
    int m_nCharset;
    bool m_bOwnsElement;
};

#endif
