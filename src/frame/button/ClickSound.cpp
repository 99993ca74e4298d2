#include "frame/button/ClickSound.h"

QByteArray builtInClick()
{
    static const unsigned char image[78] = {
        'R', 'I', 'F', 'F', 70, 0, 0, 0, 'W', 'A', 'V', 'E',
        // format chunk: PCM, 2 channels, 8000 frames/s, 16000 bytes/s, 2 bytes a frame, 8 bits
        'f', 'm', 't', ' ', 18, 0, 0, 0, 1, 0, 2, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 8, 0, 0, 0,
        // fact chunk: 10 frames
        'f', 'a', 'c', 't', 4, 0, 0, 0, 10, 0, 0, 0,
        // data chunk
        'd', 'a', 't', 'a', 20, 0, 0, 0, 131, 131, 169, 169, 90, 90, 0, 0, 0, 0, 81, 81, 206, 206, 125, 125,
        110, 110, 90, 90};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(image), sizeof image);
}
