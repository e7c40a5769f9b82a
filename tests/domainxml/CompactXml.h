#ifndef TESTS_DOMAINXML_COMPACTXML_H
#define TESTS_DOMAINXML_COMPACTXML_H

#include <tinyxml.h>

#include <string>

#include "technic/DVNew.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

namespace compactxml {

typedef SafePointer<DomainXmlNode> NodePtr;

// The element on one line, without indentation: <A x="1"><B /></A>.
inline std::string compact(const NodePtr& node)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    node->getElement()->Accept(&printer);
    return std::string(printer.CStr(), printer.Size());
}

inline NodePtr newNode(const std::string& name)
{
    return NodePtr(DVNEW DomainXmlNode(name));
}

// Runs writer X on a new element called name; "FAILED" when it returns false,
// else the compact text of the element.
template <class X, class P>
std::string writeCompact(const P& param, const std::string& name = "Top")
{
    NodePtr node = newNode(name);
    X writer;
    if (!writer.createDomainXmlNode(param, node)) {
        return "FAILED";
    }
    return compact(node);
}

// A node parsed from text (the element of a one-element document).
inline NodePtr parsed(const std::string& text)
{
    NodePtr node;
    DomainXmlNode::parseXmlString(text, node);
    return node;
}

}  // namespace compactxml

#endif
