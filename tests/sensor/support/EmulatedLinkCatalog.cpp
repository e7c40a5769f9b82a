/*
 * Holds one map from link name to factory, shared by the whole program: add stores an entry,
 * create looks the name up and calls its factory, and names lists the keys in sorted order.
 */
#include "tests/sensor/support/EmulatedLinkCatalog.h"

#include <map>

namespace {

std::map<std::string, EmulatedLinkCatalog::Factory>& catalog()
{
    // Built on the first call, so add works from another file's static initialiser, whichever file
    // is initialised first.
    static std::map<std::string, EmulatedLinkCatalog::Factory> entries;
    return entries;
}

}  // namespace

bool EmulatedLinkCatalog::add(const std::string& p_strName, Factory p_factory)
{
    // A name added twice keeps the later factory.
    catalog()[p_strName] = p_factory;
    return true;
}

std::unique_ptr<EmulatedLink> EmulatedLinkCatalog::create(const std::string& p_strName)
{
    const auto found = catalog().find(p_strName);
    return found == catalog().end() ? std::unique_ptr<EmulatedLink>() : found->second();
}

std::vector<std::string> EmulatedLinkCatalog::names()
{
    std::vector<std::string> result;
    for (const auto& entry : catalog()) {
        result.push_back(entry.first);
    }
    return result;
}
