#ifndef SENSOR_MODULES_VISCAPRINTTOOL_H
#define SENSOR_MODULES_VISCAPRINTTOOL_H

// Hex dumps of values and bytes on standard output, for diagnostics of the
// VISCA camera blocks: "0x%02x" and a tab per entry, then one newline.
class ViscaPrintTool {
public:
    static void printIntArray(int* p_pValues, int p_nCount);
    static void printArray(char* p_pBytes, int p_nCount);
};

#endif
