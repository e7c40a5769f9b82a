#ifndef DOMAINXML_ENTRYWRITERS_H
#define DOMAINXML_ENTRYWRITERS_H

// Entries of element classes that have no element form of their own: the
// class fills each entry with a function or lambda
//   bool fill(DomainXmlNode& entry, const R& record)
// instead of an element writer. Builds on DomainXmlHelper.h.

#include <string>
#include <vector>

#include "domainxml/DomainXmlHelper.h"

namespace domainxml {

// One entry element called entryName per record, in list order, each
// complete before a copy of it is appended to parent. False at the first
// entry that fill refuses (that entry is not appended).
template <class R, class Fill>
bool appendEach(DomainXmlNode& parent, const std::vector<R>& list, const std::string& entryName, Fill&& fill)
{
    for (const R& record : list) {
        if (!appendNewChild(parent, entryName, [&](DomainXmlNode& entry) { return fill(entry, record); })) {
            return false;
        }
    }
    return true;
}

// List writer of such a class: out is the container. False for an empty
// out; an empty list gives true with out unchanged; all-or-nothing as
// buildNode.
template <class R, class Fill>
bool writeEach(NodePtr& out, const std::vector<R>& list, const std::string& entryName, Fill&& fill)
{
    return buildNode(out, [&](DomainXmlNode& node) { return appendEach(node, list, entryName, fill); });
}

}  // namespace domainxml

#endif
