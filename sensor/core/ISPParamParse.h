#ifndef SENSOR_CORE_ISPPARAMPARSE_H
#define SENSOR_CORE_ISPPARAMPARSE_H

#include "sensor/core/ISPParam.h"

// One reading of the ISP table file /hd1/program/config/ISPParam.xml.
class ISPParamParse {
public:
    ISPParamParse();

    int parse();
    int getISPParam(ISPParam& p_objOut) const;
    int getDelayTime() const;
    bool getRealTimeUpdate() const;

    static const char* const kFilePath;

private:
    ISPParam m_objISPParam;
    int m_nDelayTime;
    bool m_bRealTimeUpdate;
};

#endif
