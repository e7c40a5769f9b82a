#ifndef SENSOR_MODULES_CMD8100_TOOL_H
#define SENSOR_MODULES_CMD8100_TOOL_H

#include "sensor/modules/ViscaPrintTool.h"

// The CMD8100 block's diagnostic dumps.
class CMD8100_TOOL : public ViscaPrintTool {
};

#endif
