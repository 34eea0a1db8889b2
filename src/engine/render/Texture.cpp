/*
 * Remembers one range of changed rows between uploads: Edit widens it, and either upload empties
 * it.
 */
#include "engine/render/Texture.h"

namespace velvaro {

std::span<uint8_t> PixelTexture::Edit(int firstRow, int rowCount) {
    _pixels.resize(RowBytes() * Height());
    // An empty range must not lend its leftover 0 as a start, or the rows above would be sent too.
    // Edit(5, 2) and then Edit(10, 1) leave 5 to 11, the end excluded.
    _changedFrom = _changedFrom < _changedTo ? std::min(_changedFrom, firstRow) : firstRow;
    _changedTo = std::max(_changedTo, firstRow + rowCount);
    return std::span(_pixels).subspan(RowBytes() * firstRow, RowBytes() * rowCount);
}

void PixelTexture::Upload(TextureWriter& writer) const {
    _pixels.resize(RowBytes() * Height());
    writer.Write(0, _pixels);
    _changedFrom = _changedTo = 0;
}

void PixelTexture::UploadChanges(TextureWriter& writer) const {
    if (_changedFrom >= _changedTo) return;
    writer.Write(_changedFrom,
                 std::span(_pixels).subspan(RowBytes() * _changedFrom, RowBytes() * (_changedTo - _changedFrom)));
    _changedFrom = _changedTo = 0;
}

}  // namespace velvaro
