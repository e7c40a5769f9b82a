#ifndef TECHNIC_DOMAINXMLNODE_H
#define TECHNIC_DOMAINXMLNODE_H

#include <string>
#include <type_traits>
#include <vector>

#include "technic/SafePointer.h"

class TiXmlElement;

// One element of a domain XML file (the new configuration files) with its
// attributes and its whole subtree. The node owns its element; every element
// taken from elsewhere or handed out as a node is a deep copy, so nodes never
// share elements. Attributes keep the order in which they were first set.
//
// Operations that take a handle return false for an empty handle.
class DomainXmlNode {
public:
    // New element with that name, no attributes, no children.
    explicit DomainXmlNode(const std::string& name);
    DomainXmlNode(const DomainXmlNode& other);
    // Deep copy of element, which stays with its owner. A null element gives
    // an element with an empty name.
    explicit DomainXmlNode(TiXmlElement* element);
    ~DomainXmlNode();

    TiXmlElement* getElement() const;

    // Setters: the attribute is created at the end, or its value replaced in
    // place. All return true, except for a null C string (nothing is set).
    bool setProperty(const std::string& name, const std::string& value);
    bool setProperty(const std::string& name, const char* value);
    bool setProperty(const std::string& name, int value);
    bool setProperty(const std::string& name, unsigned long long value);
    bool setProperty(const std::string& name, bool value);
    // Any other pointer (const unsigned char*, a record's address, ...) would
    // silently become the bool "true": refused at compile time.
    template <class T, typename std::enable_if<!std::is_same<typename std::remove_cv<T>::type, char>::value,
                                               int>::type = 0>
    bool setProperty(const std::string& name, T* value) = delete;

    // Present: value = the text; missing: false, value unchanged.
    bool getProperty(const std::string& name, std::string& value) const;
    // Present: value = strtol of the text (0 without a leading number), true;
    // missing: value = 0 and false.
    bool getProperty(const std::string& name, int& value) const;
    // Present: "%llu" scan of the text (value unchanged without a number),
    // true; missing: false, value unchanged.
    bool getProperty(const std::string& name, unsigned long long& value) const;
    // Present: "true"/"false" in any case set value, other text leaves it;
    // true. Missing: false, value unchanged.
    bool getProperty(const std::string& name, bool& value) const;

    bool getNodeName(std::string& name) const;

    // Copy of the first child element with that name; false and child
    // unchanged when there is none.
    bool getChildNode(const std::string& name, SafePointer<DomainXmlNode>& child) const;
    // Appends copies of the child elements (all, or those with that name) in
    // document order; the list is not cleared. True when one was appended.
    bool getChildNodeList(std::vector<SafePointer<DomainXmlNode> >& list) const;
    bool getChildNodeList(const std::string& name, std::vector<SafePointer<DomainXmlNode> >& list) const;
    // Appends a copy of child's element as the last child; child stays as it is.
    bool addChildNode(SafePointer<DomainXmlNode>& child);
    // Deletes every child element with that name. False when there is no
    // child element at all, else true (also when nothing matched).
    bool removeChildNode(const std::string& name);
    // Deletes every child (elements, text, comments); name and attributes stay.
    void clear();

    // Parses a whole XML document (no line-end normalisation, encoding left to
    // TinyXML) and hands out a copy of its first top-level element. False on a
    // parse error or a document without element; root is then unchanged.
    static bool parseXmlString(const std::string& text, SafePointer<DomainXmlNode>& root);
    // text = the printed element and its subtree: a tab per nesting level,
    // "\n" after every line, no XML declaration. A declaration inside the
    // element whose values would not print as a valid one is printed as
    // MakeDeclarationsPrintable makes it, so the text always parses again.
    static bool toXmlString(SafePointer<DomainXmlNode>& node, std::string& text);

private:
    DomainXmlNode& operator=(const DomainXmlNode&) = delete;

    TiXmlElement* m_pElement;
};

#endif
