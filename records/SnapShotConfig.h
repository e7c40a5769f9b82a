#ifndef RECORDS_SNAPSHOTCONFIG_H
#define RECORDS_SNAPSHOTCONFIG_H

// Which stream of a camera serves snapshots.
class SnapShotConfig
{
public:
    int getSnapShotStreamId() const;
    void setSnapShotStreamId(int p_nSnapShotStreamId);

private:
    int m_nSnapShotStreamId = 0;
};

#endif
