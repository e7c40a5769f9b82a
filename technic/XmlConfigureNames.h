#ifndef TECHNIC_XMLCONFIGURENAMES_H
#define TECHNIC_XMLCONFIGURENAMES_H

// Fixed names of the old-format configuration XML files.
inline constexpr char XML_CONFIGURE_TAG[] = "Configure";       // a node
inline constexpr char XML_CONFIG_ITEM_TAG[] = "ConfigItem";    // an item
inline constexpr char XML_NAME_ATTRIBUTE[] = "name";           // name of a node, item or file
inline constexpr char XML_DEFAULT_ROOT_NAME[] = "HardwareConfig";

#endif
