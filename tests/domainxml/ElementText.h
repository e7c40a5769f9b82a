#ifndef TESTS_DOMAINXML_ELEMENTTEXT_H
#define TESTS_DOMAINXML_ELEMENTTEXT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "technic/DVNew.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

namespace elementtext {

typedef SafePointer<DomainXmlNode> NodePtr;

// The printed form of a node (a tab per level, "\n" after every line).
inline std::string print(NodePtr node)
{
    std::string text;
    EXPECT_TRUE(DomainXmlNode::toXmlString(node, text));
    return text;
}

inline NodePtr newNode(const std::string& name)
{
    return NodePtr(DVNEW DomainXmlNode(name));
}

// Runs the writer of element class X on a new element called name and
// returns the printed element; the writer must succeed.
template <class X, class P>
std::string written(const P& param, const std::string& name = "Top")
{
    NodePtr node = newNode(name);
    X writer;
    EXPECT_TRUE(writer.createDomainXmlNode(param, node));
    return print(node);
}

// The writer must refuse an empty node.
template <class X, class P>
bool refusesEmptyNode(const P& param)
{
    NodePtr empty;
    X writer;
    return !writer.createDomainXmlNode(param, empty) && empty.isNull();
}


// The first printed line of an element: its name and attributes in order.
inline std::string startTag(NodePtr node)
{
    std::string text = print(node);
    return text.substr(0, text.find('\n'));
}

// The names of the child elements, in document order, joined by blanks.
inline std::string childNames(const NodePtr& node)
{
    std::vector<NodePtr> children;
    node->getChildNodeList(children);
    std::string names;
    for (const NodePtr& child : children) {
        std::string name;
        child->getNodeName(name);
        names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

// The first child element with that name (the test fails without one).
inline NodePtr child(const NodePtr& node, const std::string& name)
{
    NodePtr found;
    EXPECT_TRUE(node->getChildNode(name, found)) << name;
    return found.isNull() ? newNode("<missing " + name + ">") : found;
}

// Writes param with a new writer of class X into a new element called name.
template <class X, class P>
NodePtr writtenNode(const P& param, const std::string& name = "Top")
{
    NodePtr node = newNode(name);
    X writer;
    EXPECT_TRUE(writer.createDomainXmlNode(param, node));
    return node;
}

}  // namespace elementtext

#endif
