// JPEG encoding of the player pictures, through libjpeg itself so the bytes depend on
// nothing but the picture and the quality.
#pragma once

#include <QByteArray>
#include <QImage>

// The picture as a baseline JPEG (24-bit RGB); empty for a null picture.
QByteArray EncodeJpeg(const QImage& image, int quality);
