#ifndef DOMAINXML_IDOMAINXML_H
#define DOMAINXML_IDOMAINXML_H

// Base of the element classes that turn parameter records into the elements
// of the new configuration files. It carries no state; its only virtual
// operation is the destructor. Element classes may hold SafePointer members,
// whose destructor may throw, so the destructor is noexcept(false).
class IDomainXml {
public:
    IDomainXml() = default;
    virtual ~IDomainXml() noexcept(false);
};

#endif
