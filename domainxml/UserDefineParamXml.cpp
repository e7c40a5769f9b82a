#include "domainxml/UserDefineParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"
#include "domainxml/UserDefineParamItemXml.h"

using namespace domainxml;

bool UserDefineParamXml::createDomainXmlNode(const std::vector<UserDefineParam>& params,
                                             SafePointer<DomainXmlNode>& out)
{
    using R = UserDefineParam;
    return writeEach(out, params, "UserDefineParam", [](DomainXmlNode& entry, const R& param) {
        if (!setAttributes(entry, param, attribute("UserDefineParamType", &R::getUserDefineParamType))) {
            return false;
        }
        // A group whose item list cannot be written is kept without it.
        appendNewChild(entry, "UserDefineParamItemList", [&](NodePtr& list) {
            UserDefineParamItemXml items;
            return items.createDomainXmlNode(param.getUserDefineParamItemList(), list);
        });
        return true;
    });
}
