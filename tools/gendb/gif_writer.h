#pragma once
// A GIF encoder: Qt reads GIF pictures but cannot write them.

#include <cstdint>
#include <vector>

class QImage;

namespace tornelio::gendb {

// The picture as a GIF89a file: at most 256 colours (reduced by Qt when
// there are more), fully transparent pixels as the transparent colour,
// LZW-compressed. Same picture, same bytes.
std::vector<std::uint8_t> EncodeGif(const QImage& image);

}  // namespace tornelio::gendb
