#ifndef RECORDS_COLORPARAM_H
#define RECORDS_COLORPARAM_H

// A colour with opacity. Written as a "ColorParam" element.
class ColorParam
{
public:
    int getRed() const;
    void setRed(int p_nRed);

    int getGreen() const;
    void setGreen(int p_nGreen);

    int getBlue() const;
    void setBlue(int p_nBlue);

    // Opacity.
    int getAlpha() const;
    void setAlpha(int p_nAlpha);

private:
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
    int m_nAlpha = 100;
};

#endif
