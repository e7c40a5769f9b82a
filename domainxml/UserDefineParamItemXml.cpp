#include "domainxml/UserDefineParamItemXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool UserDefineParamItemXml::createDomainXmlNode(const std::vector<UserDefineParamItem>& items,
                                                 SafePointer<DomainXmlNode>& out)
{
    using R = UserDefineParamItem;
    return writeEach(out, items, "UserDefineParamItem", [](DomainXmlNode& entry, const R& item) {
        return setAttributes(entry, item,
            attribute("UserDefineParamItemType", &R::getUserDefineParamItemType),
            attribute("UserDefineParamItemValue", &R::getUserDefineParamItemValue));
    });
}
