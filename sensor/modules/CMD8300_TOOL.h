#ifndef SENSOR_MODULES_CMD8300_TOOL_H
#define SENSOR_MODULES_CMD8300_TOOL_H

#include "sensor/modules/ViscaPrintTool.h"

// The CMD8300 block's diagnostic dumps.
class CMD8300_TOOL : public ViscaPrintTool {
};

#endif
