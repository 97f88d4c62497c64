// The picture that the drawing layer draws in.
#pragma once

class QImage;

namespace tessel {

/// RGB32, top row first, one pixel for each of the drawing layer's.
const QImage& graf_image();

} // namespace tessel
