#ifndef EXTRACT_CONFIGUERHANDLERFACTORY_H
#define EXTRACT_CONFIGUERHANDLERFACTORY_H

#include "handlers/IConfiguerHandler.h"

#include <memory>
#include <string>
#include <vector>

// A new handler for the item name (exact match, letter case included); a
// name without a registered handler class gets a NullHandler. Never null.
std::unique_ptr<IConfiguerHandler> createConfiguerHandler(const std::string& itemName);

// The areas (DomainName of the node table) that the handler of the item
// writes when it migrates it; empty for a name without a registered handler
// class. Two items that write one area write the same node: the later one in
// the list replaces what the earlier one wrote.
std::vector<std::string> domainNamesWrittenBy(const std::string& itemName);
// The item (a name) of the old file that the handler of this item leaves its
// data to: while that file is there for the run, or once its item migrated
// it, the handler writes nothing of its own. Empty for most items.
std::string itemGivenWayToBy(const std::string& itemName);

// Creates one handler object with the ordinary allocation (new); the factory
// takes it over at once.
typedef IConfiguerHandler* (*ConfiguerHandlerCreator)();

// Test seam: from now on createConfiguerHandler(itemName) uses creator in
// place of the registered class; a null creator removes the replacement.
// Main thread only.
void replaceConfiguerHandler(const std::string& itemName, ConfiguerHandlerCreator creator);

#endif
