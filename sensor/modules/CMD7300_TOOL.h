#ifndef SENSOR_MODULES_CMD7300_TOOL_H
#define SENSOR_MODULES_CMD7300_TOOL_H

#include "sensor/modules/ViscaPrintTool.h"

// The CMD7300 block's diagnostic dumps.
class CMD7300_TOOL : public ViscaPrintTool {
};

#endif
