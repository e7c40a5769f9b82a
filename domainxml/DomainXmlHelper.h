#ifndef DOMAINXML_DOMAINXMLHELPER_H
#define DOMAINXML_DOMAINXMLHELPER_H

// The mechanics shared by every element class of the new configuration
// files: the text form of each value kind, attribute tables, child records,
// lists, and the reading side for the old files kept in the same format.
//
// An element class is then its attribute table, in written order:
//
//   bool AlarmInDeviceXml::createDomainXmlNode(const AlarmInDevice& d, NodePtr& node)
//   {
//       using R = AlarmInDevice;
//       return writeAttributes(node, d,
//           attribute("AlarmInId", &R::getAlarmInId), attribute("AlarmInName", &R::getAlarmInName));
//   }
//   bool AlarmInDeviceXml::createDomainXmlNode(const std::vector<AlarmInDevice>& l, NodePtr& out)
//   { return writeList(*this, l, "AlarmInDevice", out); }
//
// Writers are all-or-nothing: a writer that fails leaves the node it was
// given as it was (buildNode works on a copy and takes it over on success).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "technic/DVNew.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

namespace domainxml {

typedef SafePointer<DomainXmlNode> NodePtr;

// ---------------------------------------------------------------------------
// Text forms of attribute values. Each returns the node's set result.

bool setValue(DomainXmlNode& node, const std::string& name, int value);                 // "%d"
bool setValue(DomainXmlNode& node, const std::string& name, std::uint16_t value);       // widened, "%d"
bool setValue(DomainXmlNode& node, const std::string& name, unsigned int value);        // "%llu"
bool setValue(DomainXmlNode& node, const std::string& name, unsigned long long value);  // "%llu"
bool setValue(DomainXmlNode& node, const std::string& name, bool value);                // "true"/"false"
bool setValue(DomainXmlNode& node, const std::string& name, float value);               // "%f"
bool setValue(DomainXmlNode& node, const std::string& name, double value);              // "%f"
// Text unchanged up to its terminating NUL; a null text sets nothing (false).
bool setValue(DomainXmlNode& node, const std::string& name, const char* value);
bool setValue(DomainXmlNode& node, const std::string& name, const std::string& value);

// Any other pointer (bytes, records) must never reach the bool overload.
template <class T>
bool setValue(DomainXmlNode& node, const std::string& name, const T* value) = delete;

// Enumerations are written as their number, "%d".
template <class E, typename std::enable_if<std::is_enum<E>::value, int>::type = 0>
bool setValue(DomainXmlNode& node, const std::string& name, E value)
{
    return setValue(node, name, static_cast<int>(value));
}

// "%f" text of a value (as written for float and double fields).
std::string doubleText(double value);

// The text of a fixed-size field: its bytes up to the first NUL, never
// more than bound bytes (a field without terminator is cut at its bound).
std::string boundedText(const char* text, std::size_t bound);

// ---------------------------------------------------------------------------
// Attribute tables. A row is a name and a getter: a const member function
// of the record or any callable taking the record.

template <class Get>
struct AttributeRow {
    const char* name;
    Get get;
};

template <class Get>
AttributeRow<Get> attribute(const char* name, Get get)
{
    return AttributeRow<Get>{name, get};
}

// Getter adapter: the value converted to unsigned 64-bit and written as
// "%llu" (a signed -1 becomes 18446744073709551615).
template <class Get>
auto asUnsigned64(Get get)
{
    return [get](const auto& record) { return static_cast<unsigned long long>(std::invoke(get, record)); };
}

// Sets the rows in order; false at the first set that fails.
template <class R, class... Rows>
bool setAttributes(DomainXmlNode& node, const R& record, const Rows&... rows)
{
    return (true && ... && setValue(node, rows.name, std::invoke(rows.get, record)));
}

// ---------------------------------------------------------------------------
// All-or-nothing writing onto a node the caller created and named.

// Makes target's element (name, attributes, children) a copy of source's.
void takeContent(DomainXmlNode& target, const DomainXmlNode& source);

// False for an empty node. Else fill runs on a private copy of the node,
// taking either DomainXmlNode& or NodePtr&; when it returns true the node
// takes over the copy's content, otherwise the node is left as it was.
template <class Fill>
bool buildNode(NodePtr& node, Fill&& fill)
{
    if (node.isNull()) {
        return false;
    }
    NodePtr scratch(DVNEW DomainXmlNode(*node));
    bool done = false;
    if constexpr (std::is_invocable_v<Fill&, DomainXmlNode&>) {
        done = fill(*scratch);
    } else {
        done = fill(scratch);
    }
    if (!done) {
        return false;
    }
    takeContent(*node, *scratch);
    return true;
}

// Element writer of a record written in place: the attribute table only.
template <class R, class... Rows>
bool writeAttributes(NodePtr& node, const R& record, const Rows&... rows)
{
    return buildNode(node, [&](DomainXmlNode& n) { return setAttributes(n, record, rows...); });
}

// ---------------------------------------------------------------------------
// Children. A writer is any object with
//   bool createDomainXmlNode(const R&, SafePointer<DomainXmlNode>&)
// (an element class). Every child is complete before a copy of it is
// appended; a failing child is not appended and the call returns false.

// A child element called name, filled by fill (DomainXmlNode& or NodePtr&).
template <class Fill>
bool appendNewChild(DomainXmlNode& parent, const std::string& name, Fill&& fill)
{
    NodePtr child(DVNEW DomainXmlNode(name));
    bool done = false;
    if constexpr (std::is_invocable_v<Fill&, DomainXmlNode&>) {
        done = fill(*child);
    } else {
        done = fill(child);
    }
    return done && parent.addChildNode(child);
}

// A sub-record as a child element called name.
template <class W, class R>
bool appendChild(DomainXmlNode& parent, const std::string& name, W&& writer, const R& record)
{
    NodePtr child(DVNEW DomainXmlNode(name));
    return writer.createDomainXmlNode(record, child) && parent.addChildNode(child);
}

// One entry element per record, appended straight to parent, in list order.
template <class W, class R>
bool appendEntries(DomainXmlNode& parent, const std::vector<R>& list, const std::string& entryName, W&& writer)
{
    for (const R& record : list) {
        if (!appendChild(parent, entryName, writer, record)) {
            return false;
        }
    }
    return true;
}

// A list inside an element: a container holding one entry per record, named
// containerName, appended even when the list is empty.
template <class W, class R>
bool appendList(DomainXmlNode& parent, const std::vector<R>& list, const std::string& entryName, W&& writer,
                const std::string& containerName)
{
    return appendNewChild(parent, containerName,
                          [&](DomainXmlNode& container) { return appendEntries(container, list, entryName, writer); });
}

// The usual container name: the entry name with the suffix "List".
template <class W, class R>
bool appendList(DomainXmlNode& parent, const std::vector<R>& list, const std::string& entryName, W&& writer)
{
    return appendList(parent, list, entryName, writer, entryName + "List");
}

// List writer of an element class: out is the container; one entry per
// record. False for an empty out; an empty list gives true, out unchanged.
template <class W, class R>
bool writeList(W&& writer, const std::vector<R>& list, const std::string& entryName, NodePtr& out)
{
    return buildNode(out, [&](DomainXmlNode& n) { return appendEntries(n, list, entryName, writer); });
}

// A writer made of a function bool(const R&, NodePtr&), for classes whose
// list writer fills its entries without a public element writer:
//   return writeList(entryWriter(writeEntry), list, "Entry", out);
template <class Fn>
struct EntryWriter {
    Fn fn;
    template <class R>
    bool createDomainXmlNode(const R& record, NodePtr& node)
    {
        return fn(record, node);
    }
};

template <class Fn>
EntryWriter<Fn> entryWriter(Fn fn)
{
    return EntryWriter<Fn>{fn};
}

// ---------------------------------------------------------------------------
// Reading the old files kept in this format. A row is an attribute name and
// the record's setter; the setter's parameter picks the value rule:
//   integer kinds - getProperty(int), starting at 0 (16-bit fields cut)
//   bool          - getProperty(bool), starting at false
//   text          - getProperty(std::string), starting empty
// The value is stored whether the attribute was there or not; a missing
// one prints "<Class>::parseDomainXmlNode get <name> failed " on stdout.

template <class Set>
struct FieldRow {
    const char* name;
    Set set;
};

template <class Set>
FieldRow<Set> field(const char* name, Set set)
{
    return FieldRow<Set>{name, set};
}

// Prints the missing-attribute line of a reader.
void reportMissing(const char* className, const char* name);

template <class T>
struct AlwaysFalse : std::false_type {};

// Reads one attribute into value by the value rule of its type; true when
// present, else the line is printed and value keeps its start.
template <class V>
bool readValue(const DomainXmlNode& node, const char* className, const char* name, V& value)
{
    bool found = node.getProperty(name, value);
    if (!found) {
        reportMissing(className, name);
    }
    return found;
}

template <class R, class Ret, class P>
bool readField(const DomainXmlNode& node, const char* className, const char* name, R& record, Ret (R::*set)(P))
{
    typedef typename std::decay<P>::type V;
    if constexpr (std::is_same_v<V, bool>) {
        bool value = false;
        bool found = readValue(node, className, name, value);
        (record.*set)(value);
        return found;
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, std::string>) {
        std::string value;
        bool found = readValue(node, className, name, value);
        if constexpr (std::is_same_v<V, const char*>) {
            (record.*set)(value.c_str());
        } else {
            (record.*set)(value);
        }
        return found;
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        int value = 0;
        bool found = readValue(node, className, name, value);
        (record.*set)(static_cast<V>(value));
        return found;
    } else {
        static_assert(AlwaysFalse<V>::value, "no value rule for this setter");
        return false;
    }
}

// Reads every row in order, going on after a missing attribute. True when
// all were present.
template <class R, class... Rows>
bool parseAttributes(const DomainXmlNode& node, const char* className, R& record, const Rows&... rows)
{
    bool all = true;
    ((all = readField(node, className, rows.name, record, rows.set) && all), ...);
    return all;
}

// List reader: one record per child element of node, whatever its name, in
// document order, appended to out (which is not emptied). False for an empty
// node, a node without child elements, or at the first child that the
// reader's parseDomainXmlNode(const NodePtr&, R&) refuses.
template <class X, class R>
bool parseList(X& reader, const NodePtr& node, std::vector<R>& out)
{
    if (node.isNull()) {
        return false;
    }
    std::vector<NodePtr> children;
    if (!node->getChildNodeList(children)) {
        return false;
    }
    for (const NodePtr& child : children) {
        R record;
        if (!reader.parseDomainXmlNode(child, record)) {
            return false;
        }
        out.push_back(record);
    }
    return true;
}

}  // namespace domainxml

#endif
