#ifndef SENSOR_HOST_MODULECONFIGUREPARSER_H
#define SENSOR_HOST_MODULECONFIGUREPARSER_H

#include <string>
#include <vector>

#include "sensor/host/ModuleConfigure.h"

// Reads the module configuration file:
//   <ModuleConfig>
//     <Module id="22" detail="RS485=/dev/ttyS1;isInfrared=1"
//             parameters="RS485=9600,8,1,0;GUIConfig=ui.xml;Prefix=CMD7200"/>
//   </ModuleConfig>
// one record per "Module" element, in file order. A "Module" without a
// numeric "id" fails the parse; "detail" and "parameters" may be absent
// (empty). The two middle arguments are accepted and not used here.
class ModuleConfigureParser {
public:
    // Nonzero on success; the records are appended.
    static int parse(std::string p_strPath, const std::string& p_strFirst, const std::string& p_strSecond,
                     std::vector<ModuleConfigure>& p_modules);
};

#endif
