#ifndef RECORDS_DETECTIONAREAV2_H
#define RECORDS_DETECTIONAREAV2_H

// The grid of motion-detection cells and a byte buffer that marks the
// watched cells. The record owns its buffer; copies never share one.
class DetectionAreaV2
{
public:
    DetectionAreaV2() = default;
    DetectionAreaV2(const DetectionAreaV2& p_oOther);
    DetectionAreaV2& operator=(const DetectionAreaV2& p_oOther);
    ~DetectionAreaV2();

    // Number of cells across.
    int getWidthCellNumber() const;
    void setWidthCellNumber(int p_nWidthCellNumber);

    // Number of cells down.
    int getHighCellNumber() const;
    void setHighCellNumber(int p_nHighCellNumber);

    // Copies p_nLength bytes into the record's buffer, which is replaced
    // by one of that size when the length differs from the one held.
    // Returns 0, or -4 for a null pointer or a negative length (nothing
    // changes then). Memory exhaustion throws std::bad_alloc.
    int setData(const void* p_pData, int p_nLength);
    // The buffer, or null when none is held.
    const unsigned char* getData() const;

    // Number of bytes in the buffer.
    int getDataLength() const;

private:
    int m_nWidthCellNumber = 0;
    int m_nHighCellNumber = 0;
    unsigned char* m_pData = nullptr;
    int m_nDataLength = 0;
};

#endif
